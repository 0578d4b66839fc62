// The native-features stand-in: permissions as set and as answered, the
// gallery's sources in their order with pictures scaled down, a dropped file
// taken by the waiting pick, the desktop's file chooser and the check of the
// path it prints, and the camera's scripted capture.
#include "sdk/NativeFeatures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "fixtures/ScopedEnv.h"
#include "fixtures/ScratchFolder.h"
#include "host/HeadlessHost.h"
#include "app/Settings.h"
#include "app/Toast.h"
#include "media/PngCodec.h"

namespace {

class NativeFeatures : public ::testing::Test {
protected:
    std::string Picture(const char* name, int width, int height) {
        const std::string path = folder.File(name);
        EXPECT_TRUE(media::PngCodec::WriteFile(media::Texture(width, height), path));
        return path;
    }
    sdk::GalleryResult Pick() {
        sdk::GalleryResult got{true, "no answer", {}};
        features.PickFromGallery({"image"}, false, 512, [&](const sdk::GalleryResult& r) { got = r; });
        host.Step();
        return got;
    }

    fixtures::ScratchFolder folder;
    host::HeadlessHost host;
    sdk::NativeFeatures& features = sdk::NativeFeatures::Current();
};

TEST_F(NativeFeatures, PermissionsAreCheckedAsSetAndGrantedWhenAllowed) {
    EXPECT_EQ(features.CheckSelfPermission("CAMERA"), sdk::NativeFeatures::kGranted) << "granted unless set";
    features.SetPermission("CAMERA", false);
    features.SetPermission("READ_EXTERNAL_STORAGE", false);
    features.SetAnswer("CAMERA", false);
    EXPECT_EQ(features.CheckSelfPermission("CAMERA"), sdk::NativeFeatures::kDenied);
    std::vector<bool> answers;
    features.ResolvePermissions({"READ_EXTERNAL_STORAGE", "CAMERA"}, [&](bool all) { answers.push_back(all); });
    EXPECT_TRUE(answers.empty()) << "answered on a later frame";
    host.Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(features.CheckSelfPermission("READ_EXTERNAL_STORAGE"), sdk::NativeFeatures::kGranted) << "allowed when asked";
    EXPECT_EQ(features.CheckSelfPermission("CAMERA"), sdk::NativeFeatures::kDenied);
}

TEST_F(NativeFeatures, AGalleryPickTakesItsSourcesInOrderAndScalesDown) {
    // Headless, nothing handed over: a failed pick.
    EXPECT_TRUE(Pick().failed);
    // The file of the settings, scaled to 512 a side at most.
    const std::string settings = folder.File("settings.json");
    fixtures::ScratchFolder::Write(settings, R"({"galleryPictureFile": ")" + Picture("wide.png", 1024, 600) + R"("})");
    ASSERT_TRUE(app::Settings::Current().Load(settings));
    sdk::GalleryResult configured = Pick();
    ASSERT_FALSE(configured.failed) << configured.error;
    ASSERT_EQ(configured.media.size(), 1u);
    EXPECT_EQ(configured.media[0].type, "image");
    EXPECT_EQ(configured.media[0].thumbnail->width(), 512);
    EXPECT_EQ(configured.media[0].thumbnail->height(), 300);
    // A file handed over comes first; a small picture keeps its size.
    features.PickFile(Picture("small.png", 30, 20));
    EXPECT_EQ(Pick().media.at(0).thumbnail->width(), 30);
    features.PickFile("relative/path.png");
    EXPECT_TRUE(Pick().failed) << "only a full path to a file";
    features.PickFile("");
    fixtures::ScratchFolder::Write(settings, R"({"galleryPictureFile": ""})");
    ASSERT_TRUE(app::Settings::Current().Load(settings));

    // A player's device without a chooser waits for a dropped file; a second
    // pick meanwhile fails, a drop with nothing waiting is ignored.
    features.interactive = true;
    fixtures::ScopedEnv env;
    env.Set("DISPLAY", std::nullopt).Set("WAYLAND_DISPLAY", std::nullopt);
    sdk::GalleryResult dropped{true, "no answer", {}};
    features.PickFromGallery({"image"}, false, 512, [&](const sdk::GalleryResult& r) { dropped = r; });
    host.Step();
    EXPECT_TRUE(features.pickWaiting());
    EXPECT_EQ(app::Toast::Current().shown().back().text, sdk::NativeFeatures::kDropHint);
    EXPECT_EQ(Pick().error, "another pick is open");
    features.FileDropped(Picture("dropped.png", 64, 64));
    EXPECT_FALSE(dropped.failed);
    EXPECT_EQ(dropped.media.at(0).path, folder.File("dropped.png"));
    features.FileDropped(folder.File("dropped.png"));
    EXPECT_FALSE(features.pickWaiting());
}

TEST_F(NativeFeatures, TheDesktopsFileChooserRunsApartAndOnlyAFileItNamesIsTaken) {
    // A chooser that prints what the test wrote into "answer", with its
    // arguments kept for the test to read.
    const std::string bin = folder.File("bin");
    std::filesystem::create_directory(bin);
    const std::string chooser = bin + "/zenity";
    fixtures::ScratchFolder::Write(chooser, "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + folder.File("arguments") +
                                                "\ncat " + folder.File("answer") + "\n");
    std::filesystem::permissions(chooser, std::filesystem::perms::owner_all);
    fixtures::ScopedEnv env;
    env.Set("PATH", bin + ":" + (::getenv("PATH") != nullptr ? ::getenv("PATH") : "")).Set("DISPLAY", ":99");
    features.interactive = true;
    const std::string picture = Picture("chosen.png", 40, 30);
    struct Case {
        std::string answer;
        bool taken;
    };
    for (const Case& c : {Case{picture + "\n", true}, Case{"chosen.png\n", false}, Case{"", false},
                          Case{folder.File("none.png") + "\n", false}, Case{"--help\n", false}}) {
        SCOPED_TRACE(c.answer);
        fixtures::ScratchFolder::Write(folder.File("answer"), c.answer);
        sdk::GalleryResult got{true, "no answer", {}};
        bool answered = false;
        features.PickFromGallery({"image"}, false, 512, [&](const sdk::GalleryResult& r) {
            got = r;
            answered = true;
        });
        // The chooser is a process of its own: real time passes until it ends.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answered && std::chrono::steady_clock::now() < until) {
            host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(answered) << "off the device's thread, then on it";
        EXPECT_EQ(!got.failed, c.taken) << got.error;
        if (c.taken) {
            EXPECT_EQ(got.media.at(0).thumbnail->width(), 40);
        }
    }
    EXPECT_EQ(fixtures::ScratchFolder::Read(folder.File("arguments")),
              "--file-selection\n--title=Choose a picture\n--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG\n");
}

TEST_F(NativeFeatures, ACaptureIsACopyThatIsDeletedOnRequest) {
    sdk::CaptureResult got;
    features.CapturePicture(1024, [&](const sdk::CaptureResult& r) { got = r; });
    host.Step();
    EXPECT_TRUE(got.failed) << "no camera here";
    features.CaptureFile(Picture("photo.png", 2048, 1536));
    features.CapturePicture(1024, [&](const sdk::CaptureResult& r) { got = r; });
    host.Step();
    ASSERT_FALSE(got.failed) << got.error;
    EXPECT_EQ(got.media.thumbnail->width(), 1024);
    EXPECT_EQ(got.media.thumbnail->height(), 768);
    EXPECT_TRUE(std::filesystem::exists(got.media.path));
    EXPECT_NE(got.media.path, folder.File("photo.png"));
    features.DeleteLastCapture();
    EXPECT_FALSE(std::filesystem::exists(got.media.path));
    EXPECT_TRUE(std::filesystem::exists(folder.File("photo.png"))) << "the scripted file stays";
}

}  // namespace
