/*
 * Drives the static Application and Screen calls and reads the effects back through the same calls
 * or from the fields of the AppContext behind them. Application::Install chooses the context that
 * those calls act on, for the calling thread alone, so the fixture installs its own one before a
 * test body runs. Paths come from the context's data folder: the data folder itself, and a cache
 * folder in the system's temporary directory. Links are checked by scheme and form, then recorded
 * in the context or, in launch mode, handed to an xdg-open found on PATH. Without a context the
 * calls answer with defaults.
 */
#include "app/Application.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "app/Screen.h"
#include "engine/Log.h"
#include "fixtures/ScopedEnv.h"
#include "fixtures/ScratchFolder.h"

using app::AppContext;
using app::Application;

namespace {

// Members are destroyed in reverse order, so the context goes before the log capture and the
// scratch folder that it was used with.
class ApplicationTest : public ::testing::Test {
protected:
    fixtures::ScratchFolder folder;
    engine::LogCapture log;
    AppContext context;

    void SetUp() override {
        // This only names the folder; nothing is created until a path is asked for, which several
        // tests rely on.
        context.SetDataDir(folder.File("data/ludo"));
        Application::Install(&context);
    }
    void TearDown() override {
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        // The cache folder sits directly in the temporary directory, not inside the scratch
        // folder, so it needs its own removal. The string stays empty in tests that never ask for
        // one.
        if (!cache.empty()) std::filesystem::remove_all(cache, ec);
        Application::Install(nullptr);
    }
    std::string cache;  // removed after the test
};

TEST_F(ApplicationTest, DataFolderIsTheOverrideAndIsCreatedWhenAskedFor) {
    // Must come before persistentDataPath(), because that call creates the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.File("data/ludo")));
    EXPECT_EQ(Application::persistentDataPath(), folder.File("data/ludo"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("data/ludo")));
}

TEST(AppDataFolder, DefaultFollowsXdgDataHome) {
    fixtures::ScopedEnv env;
    env.Set("XDG_DATA_HOME", "/srv/xdg").Set("HOME", "/home/player");
    EXPECT_EQ(AppContext::DefaultDataDir(), "/srv/xdg/ludo");
    // A relative value counts as unset, so the path is built from HOME, just as when the variable
    // is missing below.
    env.Set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(AppContext::DefaultDataDir(), "/home/player/.local/share/ludo");
    env.Set("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(AppContext::DefaultDataDir(), "/home/player/.local/share/ludo");
}

TEST_F(ApplicationTest, CacheFolderIsPrivateAndBelongsToTheDataFolder) {
    cache = Application::temporaryCachePath();
    EXPECT_EQ(std::filesystem::path(cache).parent_path(), std::filesystem::temp_directory_path());
    struct stat info {};
    ASSERT_EQ(::stat(cache.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask drops the file type bits; 0700 leaves access to the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    AppContext sameData;
    sameData.SetDataDir(folder.File("data/ludo"));
    // A second context with the same data folder gets the same path, so the name depends on that
    // folder and not on the context object.
    EXPECT_EQ(sameData.TemporaryCachePath(), cache);
    AppContext otherData;
    otherData.SetDataDir(folder.File("other"));
    EXPECT_NE(otherData.TemporaryCachePath(), cache);
    // TearDown removes only the path held in cache, so this second folder is deleted here.
    std::filesystem::remove_all(otherData.TemporaryCachePath());

    // A cache folder that others may write (made by someone else first) is not used.
    ::chmod(cache.c_str(), 0777);
    AppContext again;
    again.SetDataDir(folder.File("data/ludo"));
    // The fallback lies under the data folder, and the switch is logged as a warning.
    EXPECT_EQ(again.TemporaryCachePath(), folder.File("data/ludo/cache"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("data/ludo/cache")));
    EXPECT_TRUE(log.Contains("[warning] application:"));
}

TEST_F(ApplicationTest, ShippedDataFolderIsBesideTheBinaryOrInTheSourceTree) {
    std::filesystem::create_directories(folder.path() / "bin/data");
    EXPECT_EQ(AppContext::FindStreamingAssets(folder.path() / "bin"), folder.File("bin/data"));
    // The scratch root has no data child here, since nothing in this test has asked for data/ludo.
    // A call to persistentDataPath() before this line would create one and change the answer.
    EXPECT_EQ(AppContext::FindStreamingAssets(folder.path()), LUDO_SOURCE_DATA_DIR);
    EXPECT_EQ(AppContext::FindStreamingAssets({}), LUDO_SOURCE_DATA_DIR);
    // The test binary has no data folder beside it.
    EXPECT_EQ(Application::streamingAssetsPath(), LUDO_SOURCE_DATA_DIR);
}

TEST_F(ApplicationTest, OpenUrlRecordsWithoutStartingAnything) {
    // An opener on the path would leave a mark if it were started.
    std::filesystem::create_directories(folder.path() / "bin");
    fixtures::ScratchFolder::Write(folder.File("bin/xdg-open"), "#!/bin/sh\ntouch \"$0.ran\"\n");
    std::filesystem::permissions(folder.File("bin/xdg-open"), std::filesystem::perms::owner_all);
    fixtures::ScopedEnv env;
    env.Set("PATH", folder.File("bin"));

    Application::OpenURL("https://example.org/privacy");
    Application::OpenURL("mailto:support@example.org?subject=Hi");
    // Links are kept unchanged and in call order.
    EXPECT_EQ(context.openedUrls,
              (std::vector<std::string>{"https://example.org/privacy", "mailto:support@example.org?subject=Hi"}));
    EXPECT_FALSE(std::filesystem::exists(folder.File("bin/xdg-open.ran")));
}

TEST_F(ApplicationTest, OpenUrlRefusesWhatIsNotAWebOrMailLink) {
    // Covers an empty link, an option, a bare path, schemes other than web and mail, and web links
    // with a space or a line break inside.
    const char* refused[] = {"",  "--help", "file:///etc/passwd", "javascript:alert(1)", "/etc/passwd",
                             "http://a b", "https://x\n--y", "market://details?id=org.ludo.game"};
    for (const char* url : refused) {
        // Cleared for each link, so a warning from the previous one cannot satisfy the check.
        log.Clear();
        Application::OpenURL(url);
        EXPECT_TRUE(log.Contains("[warning] application: not opening")) << url;
    }
    EXPECT_TRUE(context.openedUrls.empty());
}

TEST_F(ApplicationTest, LaunchedUrlReachesTheOpenerAsOneArgument) {
    std::filesystem::create_directories(folder.path() / "bin");
    const std::string out = folder.File("argv");
    // The script writes the argument count and then each argument, each followed by a bar, so one
    // argument gives "1|<url>|". Writing to .part and renaming keeps the waiting loop from reading
    // a half-written file.
    fixtures::ScratchFolder::Write(folder.File("bin/xdg-open"),
                                   "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " + out + ".part && mv " + out +
                                       ".part " + out + "\n");
    std::filesystem::permissions(folder.File("bin/xdg-open"), std::filesystem::perms::owner_all);
    fixtures::ScopedEnv env;
    // The fake opener's folder comes first so that it is the one found; the system folders supply
    // mv.
    env.Set("PATH", folder.File("bin") + ":/usr/bin:/bin");

    context.urlMode = app::UrlMode::Launch;
    // A shell would split or expand this text. ${IFS} stands in for a space, which would get the
    // link refused.
    const std::string url = "https://example.org/?q=1;touch${IFS}pwned&x=$(id)'\"";
    Application::OpenURL(url);
    // The opener runs as its own process; wait for its answer with a deadline.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(fixtures::ScratchFolder::Read(out), "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists(folder.File("pwned")));
}

TEST_F(ApplicationTest, RecordsWhatTheGameAsksOfTheHost) {
    EXPECT_EQ(Application::version(), LUDO_VERSION);
    EXPECT_EQ(Application::platform(), "Linux");
    EXPECT_FALSE(Application::identifier().empty());

    EXPECT_FALSE(Application::isQuitRequested());
    // Only sets a flag in the context; the process keeps running.
    Application::Quit();
    EXPECT_TRUE(context.quitRequested);
    EXPECT_TRUE(Application::isQuitRequested());

    Application::SetTargetFrameRate(45);
    Application::SetVSyncCount(2);
    Application::SetSleepTimeout(app::SleepTimeout::NeverSleep);
    EXPECT_EQ(Application::targetFrameRate(), 45);
    EXPECT_EQ(context.vSyncCount, 2);
    EXPECT_EQ(Application::sleepTimeout(), app::SleepTimeout::NeverSleep);

    context.timeZoneStandardName = "IST";  // what a host or test injects
    EXPECT_EQ(Application::timeZoneStandardName(), "IST");
}

TEST_F(ApplicationTest, ScreenIsAPortraitPhoneUnlessTheHostSaysOtherwise) {
    EXPECT_EQ(app::Screen::width(), 1080);
    EXPECT_EQ(app::Screen::height(), 1920);
    EXPECT_FLOAT_EQ(app::Screen::dpi(), 420.0f);
    EXPECT_EQ(app::Screen::orientation(), app::ScreenOrientation::Portrait);
    // Screen reads the context at each call, so the change shows at once.
    context.screen = {1440, 2560, 560.0f, app::ScreenOrientation::Portrait};
    EXPECT_EQ(app::Screen::width(), 1440);
    EXPECT_FLOAT_EQ(app::Screen::dpi(), 560.0f);
}

TEST_F(ApplicationTest, EachThreadHasItsOwnContext) {
    Application::Quit();
    // Starts as true, so the check below passes only if the thread really read false from its own
    // context.
    bool otherQuit = true;
    std::thread([&] {
        engine::LogCapture threadLog;
        AppContext own;
        Application::Install(&own);
        otherQuit = Application::isQuitRequested();
    }).join();
    EXPECT_FALSE(otherQuit);
    EXPECT_TRUE(Application::isQuitRequested());

    // A destroyed context is no longer reachable.
    auto shortLived = std::make_unique<AppContext>();
    Application::Install(shortLived.get());
    // Destroyed while still installed: Current() must then give null, not a dangling pointer.
    shortLived.reset();
    EXPECT_EQ(Application::Current(), nullptr);
}

TEST(ApplicationWithoutContext, LogsOnceAndServesDefaults) {
    // A new thread starts with no context, whatever this one has installed.
    std::thread([] {
        engine::LogCapture log;
        EXPECT_FALSE(Application::isQuitRequested());
        Application::OpenURL("https://example.org/");
        EXPECT_EQ(app::Screen::width(), 1080);
        // Three calls lacked a context, yet only the first adds a line.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.Contains("[error] application: no context installed"));
    }).join();
}

}  // namespace
