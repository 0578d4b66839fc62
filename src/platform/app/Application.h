#pragma once
// Application services as the game calls them: static functions over the
// AppContext that the host installed on this thread. With none installed the
// first call logs an error and a context built from the environment serves
// (recording URLs, never opening them).

#include <string>

namespace app {

class AppContext;

class Application {
public:
    static void Install(AppContext* context);
    static AppContext* Current();
    // The installed context, or the stand-in described above.
    static AppContext& Context();

    static std::string persistentDataPath();
    // False when the data folder cannot be made or written (logged once).
    static bool persistentDataUsable();
    static std::string temporaryCachePath();
    // The read-only folder of the files shipped with the app.
    static std::string streamingAssetsPath();
    static std::string version();
    static std::string identifier();
    static std::string platform();
    static std::string systemLanguage();
    static std::string timeZoneStandardName();

    // Only http, https and mailto addresses are opened: links come from remote
    // documents, and the desktop opener would act on file paths, other
    // schemes and option-like text. The URL goes to xdg-open as one argument,
    // never through a shell.
    static void OpenURL(const std::string& url);
    // Asks the host to end the run after this frame.
    static void Quit();
    static bool isQuitRequested();

    // Recorded for the host, which applies what it can.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace app
