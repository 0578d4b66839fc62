/*
 * Works out where a device's files live and checks those folders on first use. The constructor
 * only picks paths and reads the environment; PersistentDataPath and TemporaryCachePath create the
 * folders later and remember the outcome. SetDataDir resets both, so the host can still redirect
 * everything after construction. The cache folder depends on the data folder twice: for its name,
 * and as the fallback place when the temp folder cannot be used.
 */
#include "app/AppContext.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "app/Application.h"
#include "app/SystemLanguage.h"
#include "app/TimeZone.h"
#include "engine/Log.h"

namespace app {
namespace {

// Linux's link to the running binary; on failure the path is empty, which FindStreamingAssets
// takes as no folder to search.
std::filesystem::path BinaryDir() {
    std::error_code ec;
    auto binary = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : binary.parent_path();
}

// An empty HOME counts as unset; next comes the user's password entry, then the current folder.
std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

// A folder only this user can enter: another user may have made the name
// first in a shared temp folder, or planted a link there.
bool MakePrivateFolder(const std::string& path) {
    // An existing name is not yet a failure; the checks below decide whether it can be used.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    // lstat does not follow links, so a link fails the folder test even when it points to a
    // folder. The mask refuses rights for group or others: 0700 passes, while 0755 leaves 0055 and
    // fails.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 0077) == 0;
}

// Empty when the folder exists (made if missing) and takes new files.
std::string ProblemOf(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec.message();
    // Creating a real file also reveals a full or read-only disk, which the permission bits would
    // not show. mkstemp writes the final name over the X's, so the string must be modifiable.
    std::string probe = (std::filesystem::path(folder) / ".write-test-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

}  // namespace

AppContext::AppContext()
    : streamingAssetsPath(FindStreamingAssets(BinaryDir())),
      systemLanguage(SystemLanguage::FromEnvironment()),
      timeZoneStandardName(TimeZone::StandardName(std::getenv("TZ"))),
      dataDir_(DefaultDataDir()) {}

AppContext::~AppContext() {
    // Uninstalls only itself, so that destroying one context leaves another installed one in
    // place.
    if (Application::Current() == this) Application::Install(nullptr);
}

std::string AppContext::DefaultDataDir() {
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base = xdg && *xdg == '/' ? std::filesystem::path(xdg)
                                                      : std::filesystem::path(HomeDir()) / ".local/share";
    return (base / "ludo").string();
}

std::string AppContext::FindStreamingAssets(const std::filesystem::path& binaryDir) {
    std::error_code ec;
    if (!binaryDir.empty() && std::filesystem::is_directory(binaryDir / "data", ec))
        return (binaryDir / "data").string();
    return LUDO_SOURCE_DATA_DIR;
}

void AppContext::SetDataDir(std::string dir) {
    dataDir_ = std::move(dir);
    // The cache folder's name is derived from the data folder, so it has to be worked out again,
    // as does the check of the new folder.
    cacheDir_.clear();
    dataDirReady_ = false;
}

const std::string& AppContext::PersistentDataPath() {
    if (!dataDirReady_) {
        // Set before the result is known: a folder that fails is neither tried nor logged again
        // until SetDataDir is called.
        dataDirReady_ = true;
        dataDirProblem_ = ProblemOf(dataDir_);
        if (!dataDirProblem_.empty())
            engine::LogError("application: the data folder ", dataDir_, " cannot be used (", dataDirProblem_,
                             "); the game plays on but keeps nothing from this run");
    }
    return dataDir_;
}

bool AppContext::PersistentDataUsable() {
    // Called for its effect, as the problem text means nothing until the folder has been checked.
    PersistentDataPath();
    return dataDirProblem_.empty();
}

const std::string& AppContext::TemporaryCachePath() {
    if (cacheDir_.empty()) {
        std::error_code ec;
        auto temp = std::filesystem::temp_directory_path(ec);
        char name[64];
        // User id and hash of the data folder keep users and data folders apart: user 1000 gets
        // "ludo-1000-" and 16 hex digits. That is well within the 64 bytes.
        std::snprintf(name, sizeof name, "ludo-%u-%016zx", static_cast<unsigned>(::getuid()),
                      std::hash<std::string>{}(dataDir_));
        cacheDir_ = ((ec ? std::filesystem::path("/tmp") : temp) / name).string();
        // Falls back to a "cache" folder inside the data folder, which PersistentDataPath creates
        // and checks first if that has not happened yet.
        if (!MakePrivateFolder(cacheDir_)) {
            std::string fallback = (std::filesystem::path(PersistentDataPath()) / "cache").string();
            engine::LogWarning("application: ", cacheDir_, " is not a private folder; using ", fallback);
            cacheDir_ = fallback;
            std::filesystem::create_directories(cacheDir_, ec);
        }
    }
    return cacheDir_;
}

}  // namespace app
