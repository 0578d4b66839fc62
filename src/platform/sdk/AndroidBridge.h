#pragma once
// The stand-in for the calls the game makes on the phone's own classes. Each
// call is written to the event log ("android<TAB>...") for tests to read.
//
// An alert is a real popup on every host (AlertPopup): a title, a message and
// up to three buttons (an empty label leaves a button out). Its answer comes
// once, on the device's thread, as the bridge's button value: "Positive",
// "Negative" or "Neutral", or "" when the alert is dismissed (a press beside
// it, or the back key). A second alert replaces the first, which is then
// answered "" first.

#include <functional>
#include <string>
#include <vector>

namespace sdk {

struct AlertButtons {
    std::string positive;
    std::string negative;
    std::string neutral;
};

struct AlertAnswer {
    std::string button;  // "Positive", "Negative", "Neutral" or ""
    std::string label;   // the pressed button's text, "" when dismissed
};

class AndroidBridge {
public:
    static void Vibrate(int milliseconds);

    static void ShowAlert(const std::string& title, const std::string& message, const AlertButtons& buttons,
                          std::function<void(const AlertAnswer&)> answer);
    static bool AlertShown();
    // The back key's dismissal: answered "" when an alert is open.
    static void DismissAlert();

    // ---- installed packages (AndroidBridgePackages.cpp) ----
    // One installed package as the device describes it.
    struct PackageInfo {
        std::string packageName;
    };
    static constexpr const char* kInstalledPackagesFile = "installed-packages.txt";
    // The device's installed packages. Here: the ids listed one a line in
    // kInstalledPackagesFile of the data folder (blank lines and surrounding
    // blanks skipped); none without the file.
    static std::vector<PackageInfo> GetInstalledPackages();
    static bool IsAppInstalled(const std::string& packageName);
};

}  // namespace sdk
