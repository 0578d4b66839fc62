#pragma once
// A developer's component: uploads a picture with the form of the profile
// picture upload ("uid", and the PNG as "profile_pic") to the address the
// scene gives it, and saves a picture as a PNG file of the data folder.

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "media/Texture.h"

class UploadFile : public engine::Behaviour {
public:

    std::shared_ptr<media::Texture> tex;
    std::string screenShotURL;

    // Takes the picture over and uploads it after this frame; the reply (or
    // the error) is logged.
    void UploadPNG(std::shared_ptr<media::Texture> _tex);
    // Writes `fileName`.png into the data folder; false (logged) for a name
    // that is not a plain file name or a write that fails.
    bool SaveImageToResource(const media::Texture& _texture, const std::string& fileName);

private:
    engine::Routine Upload();
};
