#pragma once
// The one place where the game hands content to other apps: the share sheet
// with a screenshot of the screen or with a given picture, each with a
// chooser title, a subject and a text; a plain text share; and the e-mail
// composer with a subject, a body and one recipient. Reached through
// ThirdPartyController::_socialShare; it has no instance field of its own.
//
// A shared picture is written to "shared img.png" in the app's temporary
// folder (through a temporary file, so a reader never sees half a picture),
// replacing the previous one; when the write fails no sheet opens. A
// screenshot share is refused for `delayForNextClick` seconds of real time
// after the one before, whatever the game's time scale.

#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "media/Texture.h"
#include "sdk/MailComposer.h"

class SocialShare : public engine::Behaviour {
public:
    static constexpr const char* kScreenshotSubject = "Parvela : Online Multiplayer Board Game";
    static constexpr const char* kSharedFileName = "shared img.png";
    static constexpr const char* kMailReturnLine = "Sharing flow is finished, User has retured to the app";
    static constexpr const char* kNoAppLine = "Could not find any app for sharing.";

    float delayForNextClick = 2;
    bool canClick = true;

    // A screenshot of the screen as drawn at the end of this frame.
    void ShowSharingMenuAndroid(const std::string& chooserTitle, const std::string& message);
    // `imageTexture` stays the caller's.
    void ShareTexture2DImage(const std::string& chooserTitle, const std::string& subject, const std::string& message,
                             const std::shared_ptr<media::Texture>& imageTexture);
    // The composer's answer, when given, follows the log line once the
    // player is back in the game (sent, cancelled, or failed for a recipient
    // that is no e-mail address).
    void SendMailWithoutAttachment(const std::string& mailSubject, const std::string& emailBody,
                                   const std::string& emailTo, sdk::MailComposer::Answer answer = {});
    // To the configured support address (ThirdPartyController::supportEmailTo).
    void SendMailWithoutAttachment(const std::string& mailSubject, const std::string& emailBody);
    void SendTextOnly(const std::string& title, const std::string& msg);
    // The screen at the end of this frame, scaled by `scale` (nearest
    // neighbour), to `callback`.
    engine::Routine CaptureScreenshot(float scale, std::function<void(std::shared_ptr<media::Texture>)> callback);
    // The chooser of preferred apps; this platform has no app that takes
    // the intent, so it only logs kNoAppLine.
    void ShowSharingMenuAndroidWithTexture(const std::string& chooserTitle, const std::string& message,
                                           const std::shared_ptr<media::Texture>& imageToShare);

    static std::string SharedFilePath();

private:
    engine::Routine AllowNextClick();
    engine::Routine ShareScreenshot(std::string chooserTitle, std::string subject, std::string message);
    void SharePicture(const media::Texture& picture, bool withAlpha, const std::string& chooserTitle,
                      const std::string& subject, const std::string& message);
};
