#pragma once
// One device's application and device state, behind the Application and
// Screen facades. The host creates it (the constructor reads the environment:
// the per-user data folder, the shipped data folder, language, time zone),
// applies the command line (--data-dir) and its own screen, installs it with
// Application::Install and reads quitRequested after each frame. The plain
// fields are what the host may set or read directly.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// A phone held upright unless the host says otherwise.
struct ScreenMetrics {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

// What OpenURL does: Record only keeps the address in openedUrls (tests, the
// headless host); Launch also hands it to the desktop's opener.
enum class UrlMode { Record, Launch };

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class AppContext {
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // $XDG_DATA_HOME/ludo, else ~/.local/share/ludo.
    static std::string DefaultDataDir();
    // "data" beside the binary when it is there, else the source tree's.
    static std::string FindStreamingAssets(const std::filesystem::path& binaryDir);

    // --data-dir; the folder is created when first asked for.
    void SetDataDir(std::string dir);
    const std::string& dataDir() const { return dataDir_; }
    // The data folder, created if missing. A folder that cannot be made or
    // written is logged once; the writers of the data folder then stay
    // silent, and the host says so to the player.
    const std::string& PersistentDataPath();
    bool PersistentDataUsable();
    // A private folder under the system temp folder, one per data folder.
    const std::string& TemporaryCachePath();

    ScreenMetrics screen;
    UrlMode urlMode = UrlMode::Record;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    std::string streamingAssetsPath;
    std::string systemLanguage;
    std::string timeZoneStandardName;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    int sleepTimeout = SleepTimeout::SystemSetting;

private:
    std::string dataDir_;
    std::string cacheDir_;
    bool dataDirReady_ = false;
    std::string dataDirProblem_;
};

}  // namespace app
