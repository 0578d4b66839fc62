/*
 * Shares pictures, text and mail through the platform's share sheet and mail composer. A
 * screenshot is first read at the end of a frame by ReadScreen, then either scaled and handed to a
 * callback or passed to SharePicture, which writes it as a PNG to the cache folder and opens the
 * sheet on that file. Texts and mails skip the file and go straight to the sdk.
 */
#include "account/SocialShare.h"

#include <filesystem>

#include "app/Application.h"
#include "engine/Log.h"
#include "match/state/Utility.h"
#include "media/PngCodec.h"
#include "media/ScreenCapture.h"
#include "sdk/ShareSheet.h"
#include "services/ThirdPartyController.h"

namespace {

// The screen at the end of this frame; the wait ends in the next frame's
// routine step.
engine::Routine ReadScreen(std::shared_ptr<media::Texture>& screen) {
    // The callback shares ownership of this holder, so it has somewhere valid to write even if the
    // routine is gone by the time the picture arrives.
    auto read = std::make_shared<std::shared_ptr<media::Texture>>();
    media::ScreenCapture::Current().ReadAtEndOfFrame([read](std::shared_ptr<media::Texture> picture) { *read = std::move(picture); });
    // Frame by frame rather than WaitUntil: the wait's copy of a predicate
    // that owns a shared pointer was found freed under it (GCC 12).
    while (*read == nullptr) co_await engine::NextFrame();
    screen = *read;
}

}  // namespace

std::string SocialShare::SharedFilePath() {
    return (std::filesystem::path(app::Application::temporaryCachePath()) / kSharedFileName).string();
}

// A second click does nothing until AllowNextClick has waited out the delay. That wait runs beside
// the sharing routine, so clicks come back even when the share fails.
void SocialShare::ShowSharingMenuAndroid(const std::string& chooserTitle, const std::string& message) {
    if (!canClick) return;
    canClick = false;
    StartCoroutine(AllowNextClick());
    StartCoroutine(ShareScreenshot(chooserTitle, kScreenshotSubject, message));
}

engine::Routine SocialShare::AllowNextClick() {
    co_await engine::WaitForSecondsRealtime(delayForNextClick);
    canClick = true;
}

// The texts are copied into the routine because it goes on after the caller has returned; `screen`
// lives in it too, which keeps the reference given to ReadScreen valid during the wait.
engine::Routine SocialShare::ShareScreenshot(std::string chooserTitle, std::string subject, std::string message) {
    std::shared_ptr<media::Texture> screen;
    co_await ReadScreen(screen);
    SharePicture(*screen, false, chooserTitle, subject, message);
}

void SocialShare::ShareTexture2DImage(const std::string& chooserTitle, const std::string& subject,
                                      const std::string& message, const std::shared_ptr<media::Texture>& imageTexture) {
    if (!imageTexture) {
        engine::LogWarning("share: no picture to share");
        return;
    }
    SharePicture(*imageTexture, true, chooserTitle, subject, message);
}

// Both picture paths end here: screenshots are written without alpha, given textures with it. The
// path is the same each time, so a new share replaces the previous file.
void SocialShare::SharePicture(const media::Texture& picture, bool withAlpha, const std::string& chooserTitle,
                               const std::string& subject, const std::string& message) {
    const std::string path = SharedFilePath();
    // A sheet over a missing or half-written file would share nothing.
    if (!media::PngCodec::WriteFile(picture, path, withAlpha)) return;
    sdk::ShareSheet::Current().Share({path, chooserTitle, subject, message});
}

void SocialShare::SendMailWithoutAttachment(const std::string& mailSubject, const std::string& emailBody,
                                            const std::string& emailTo, sdk::MailComposer::Answer answer) {
    sdk::MailComposer::Current().Compose({mailSubject, emailBody, emailTo},
                                         [answer = std::move(answer)](sdk::MailResult result) {
                                             // The log line is written for every result, while the
                                             // caller's answer is optional and may be empty.
                                             engine::LogDebug(kMailReturnLine);
                                             if (answer) answer(result);
                                         });
}

// Takes the recipient from the ThirdPartyController; without one the mail opens with no recipient,
// rather than not at all.
void SocialShare::SendMailWithoutAttachment(const std::string& mailSubject, const std::string& emailBody) {
    const ThirdPartyController* record = ThirdPartyController::_instance;
    SendMailWithoutAttachment(mailSubject, emailBody, record != nullptr ? record->supportEmailTo : "");
}

void SocialShare::SendTextOnly(const std::string& title, const std::string& msg) {
    sdk::ShareSheet::Current().ShareText(title, msg);
}

engine::Routine SocialShare::CaptureScreenshot(float scale,
                                               std::function<void(std::shared_ptr<media::Texture>)> callback) {
    std::shared_ptr<media::Texture> screen;
    co_await ReadScreen(screen);
    // The cast drops the fraction: a width of 1081 at scale 0.5 gives 540.
    const int width = static_cast<int>(static_cast<float>(screen->width()) * scale);
    const int height = static_cast<int>(static_cast<float>(screen->height()) * scale);
    if (callback) callback(Utility::Resize(*screen, width, height));
}

void SocialShare::ShowSharingMenuAndroidWithTexture(const std::string& /*chooserTitle*/,
                                                    const std::string& /*message*/,
                                                    const std::shared_ptr<media::Texture>& /*imageToShare*/) {
    engine::LogDebug(kNoAppLine);
}
