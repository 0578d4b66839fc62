/*
 * Posts a picture to a server as a form and writes pictures to disk as PNG files. The upload
 * passes its picture through the member tex: UploadPNG fills it, and the coroutine empties it a
 * frame later. Saving uses no state of the component.
 */
#include "account/devtest/UploadFile.h"

#include <utility>
#include <vector>

#include "app/Application.h"
#include "engine/Log.h"
#include "match/state/GameObj.h"
#include "media/PngCodec.h"
#include "net/HttpClient.h"

void UploadFile::UploadPNG(std::shared_ptr<media::Texture> _tex) {
    tex = std::move(_tex);
    StartCoroutine(Upload());
}

engine::Routine UploadFile::Upload() {
    co_await engine::NextFrame();
    // Empty when null was passed in, or when the coroutine of an earlier call has already taken
    // the picture.
    if (!tex) co_return;
    const std::vector<std::uint8_t> png = media::PngCodec::Encode(*tex);
    // From here only the encoded bytes are needed, so the picture isn't held during the network
    // wait.
    tex.reset();
    const std::vector<net::FormPart> form = {
        {"uid", GameObj::UDID, "", ""},
        {"profile_pic", std::string(png.begin(), png.end()), GameObj::UDID + ".png", "image/png"},
    };
    auto request = net::HttpClient::Current().PostForm(screenShotURL, form);
    co_await request;
    engine::LogInfo("Finished Uploading Screenshot", request->isError() ? request->error() : request->text());
}

bool UploadFile::SaveImageToResource(const media::Texture& _texture, const std::string& fileName) {
    // Only a name of this folder: no separators, no climbing out.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName == "." || fileName == "..") {
        engine::LogError("upload file: \"", fileName, "\" is not a plain file name; nothing saved");
        return false;
    }
    return media::PngCodec::WriteFile(_texture, app::Application::persistentDataPath() + "/" + fileName + ".png");
}
