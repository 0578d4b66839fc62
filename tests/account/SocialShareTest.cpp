// The sharing component: the screenshot share and its real-time throttle,
// picture shares into "shared img.png", e-mail to the given or the support
// address, and no sheet over a file that could not be written.
#include "account/SocialShare.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppContext.h"
#include "app/Application.h"
#include "engine/Time.h"
#include "fixtures/ServicesDevice.h"
#include "media/PngCodec.h"
#include "sdk/MailComposer.h"
#include "sdk/ShareSheet.h"

namespace {

// Each test gets a fresh device whose services object carries a SocialShare, with the record
// pointing at that same component. The destructor body runs before the device member is destroyed,
// so the cache path is still asked for while the device exists. The error code overload keeps a
// failed clean-up from throwing out of the destructor.
class Sharing : public ::testing::Test {
protected:
    Sharing() {
        // A small screen keeps each screenshot's encoding short.
        app::Application::Context().screen.width = 90;
        app::Application::Context().screen.height = 160;
        share = device.services->AddComponent<SocialShare>();
        device.record->_socialShare = share;
    }
    ~Sharing() override {
        std::error_code ec;
        std::filesystem::remove_all(app::Application::temporaryCachePath(), ec);
    }

    static const std::vector<sdk::ShareRequest>& Opened() { return sdk::ShareSheet::Current().opened(); }
    static std::shared_ptr<media::Texture> SharedPicture() {
        return media::PngCodec::ReadFile(SocialShare::SharedFilePath());
    }
    static std::shared_ptr<media::Texture> Picture(engine::Color colour) {
        auto picture = std::make_shared<media::Texture>(30, 20);
        picture->Fill(colour);
        // One half-transparent blue pixel in an otherwise plain picture: a share that lost
        // transparency or mixed up positions would fail the pixel comparison.
        picture->SetPixel(3, 4, engine::Color(0, 0, 1, 0.5f));
        return picture;
    }

    fixtures::ServicesDevice device;
    SocialShare* share = nullptr;
};

TEST_F(Sharing, AScreenshotShareIsRefusedForTwoSecondsOfRealTimeEvenWithTheGameStopped) {
    // With scaled time stopped, a throttle counted in game time would never run out, so the later
    // share can succeed only if real time is counted.
    engine::Time::SetTimeScale(0);
    share->ShowSharingMenuAndroid("Sharing Ludo", "Ludo is great game...");
    device.host.Step();
    EXPECT_TRUE(Opened().empty()) << "asked between frames: the screen is read at the end of the next";
    device.host.Step();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0].filePath, SocialShare::SharedFilePath());
    EXPECT_EQ(Opened()[0].chooserTitle, "Sharing Ludo");
    EXPECT_EQ(Opened()[0].subject, SocialShare::kScreenshotSubject);
    EXPECT_EQ(Opened()[0].text, "Ludo is great game...");
    const auto screen = SharedPicture();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->width(), 90);
    EXPECT_EQ(screen->height(), 160);

    // Two frames have passed since the request, so subtracting them lands the next one at 1.9 s.
    // The refused request must not restart the wait: the third comes only about 0.1 s after it and
    // has to succeed.
    device.host.RunFor(1.9 - 2 * engine::Time::kStep);
    share->ShowSharingMenuAndroid("Sharing Ludo", "again");
    device.host.Step(2);
    EXPECT_EQ(Opened().size(), 1u) << "1.9 s after the first";
    device.host.RunFor(0.1);
    share->ShowSharingMenuAndroid("Sharing Ludo", "again");
    device.host.Step(2);
    EXPECT_EQ(Opened().size(), 2u) << "2 s after the first, time scale 0";
    engine::Time::SetTimeScale(1);
}

TEST_F(Sharing, APictureShareReplacesTheScreenshotAndSharesTheSamePictureEachTime) {
    // The screenshot is the first of three sheets and leaves its own file under the shared name.
    // Both picture shares follow without waiting, so they are neither throttled nor put off to a
    // later frame, and each must have overwritten the file by the time the call returns.
    share->ShowSharingMenuAndroid("Sharing Ludo", "screen");
    device.host.Step(2);
    const auto room = Picture(engine::Color(1, 0.5f, 0, 1));
    for (int press = 0; press < 2; ++press) {
        share->ShareTexture2DImage("Ludo - Sharing Room Code via...", "Ludo - Room Code", "Join \"12345678\"", room);
        const auto shared = SharedPicture();
        ASSERT_NE(shared, nullptr);
        EXPECT_EQ(shared->pixels(), room->pixels()) << "press " << press << ": alpha kept";
    }
    ASSERT_EQ(Opened().size(), 3u);
    EXPECT_EQ(Opened()[2].subject, "Ludo - Room Code");
    EXPECT_EQ(Opened()[2].text, "Join \"12345678\"");
}

TEST_F(Sharing, NoSheetOpensOverAFileThatCouldNotBeWritten) {
    // A directory takes the shared file's own name, and its child keeps it from being empty, so it
    // can't simply be replaced or removed as a file would be.
    std::filesystem::create_directories(std::filesystem::path(SocialShare::SharedFilePath()) / "in the way");
    share->ShareTexture2DImage("t", "s", "m", Picture(engine::Color::White()));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(Sharing, TheSupportMailGoesToTheSupportAddressAndOtherMailsToTheirOwn) {
    device.record->supportEmailTo = "support@example.com";
    device.record->emailTo = "redeem@example.com";
    std::vector<sdk::MailResult> answers;
    share->SendMailWithoutAttachment("Feedback", "body");
    share->SendMailWithoutAttachment("Redeem", "code", device.record->emailTo,
                                     [&](sdk::MailResult r) { answers.push_back(r); });
    // The address is read at each call: the first mail went to the support address, while this one
    // finds it empty and composes nothing. That leaves two mails, and a single answer because only
    // the redeem mail passed a callback.
    device.record->supportEmailTo = "";
    share->SendMailWithoutAttachment("Feedback", "body");
    device.host.Step();
    const auto& composed = sdk::MailComposer::Current().composed();
    ASSERT_EQ(composed.size(), 2u) << "no mail without a support address";
    EXPECT_EQ(composed[0].recipient, "support@example.com");
    EXPECT_EQ(composed[1].recipient, "redeem@example.com");
    EXPECT_EQ(answers, (std::vector<sdk::MailResult>{sdk::MailResult::Sent}));
}

}  // namespace
