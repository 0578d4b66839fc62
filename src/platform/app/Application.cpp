/*
 * Serves the game's questions about its host by forwarding them to one AppContext per thread,
 * except for the version, identifier and platform, which are constants. Context() is the single
 * way to that state, so setters and the quit flag only store a value for the host to read later.
 * OpenURL is the one call that can act outside the process: it filters the address, records it,
 * and spawns a program only in Launch mode.
 */
#include "app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <thread>

#include "app/AppContext.h"
#include "engine/Log.h"

extern char** environ;

namespace app {
namespace {

// Borrowed, not owned: the context has to stay alive until another one, or null, is installed on
// the same thread.
thread_local AppContext* current = nullptr;
thread_local std::unique_ptr<AppContext> standIn;

bool OpenableUrl(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    if (scheme.size() == url.size()) return false;
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c != 0x7f; });
    return printable && (scheme == "http" || scheme == "https" || scheme == "mailto");
}

void Launch(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // The spawn call takes pointers to mutable characters, hence the local string copies; the null
    // ends the list.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        engine::LogWarning("application: cannot start xdg-open for ", url);
        return;
    }
    // Reaped in the background so no zombie stays behind.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

void Application::Install(AppContext* context) { current = context; }
AppContext* Application::Current() { return current; }

AppContext& Application::Context() {
    if (current) return *current;
    // Built once per thread, so the error is logged once and values set on it persist between
    // calls.
    if (!standIn) {
        engine::LogError("application: no context installed on this thread; using the environment's defaults");
        standIn = std::make_unique<AppContext>();
    }
    return *standIn;
}

std::string Application::persistentDataPath() { return Context().PersistentDataPath(); }
bool Application::persistentDataUsable() { return Context().PersistentDataUsable(); }
std::string Application::temporaryCachePath() { return Context().TemporaryCachePath(); }
std::string Application::streamingAssetsPath() { return Context().streamingAssetsPath; }
std::string Application::version() { return LUDO_VERSION; }
std::string Application::identifier() { return "org.ludo.game"; }
std::string Application::platform() { return "Linux"; }
std::string Application::systemLanguage() { return Context().systemLanguage; }
std::string Application::timeZoneStandardName() { return Context().timeZoneStandardName; }

void Application::OpenURL(const std::string& url) {
    if (!OpenableUrl(url)) {
        engine::LogWarning("application: not opening \"", url, "\": only http, https and mailto links open");
        return;
    }
    AppContext& context = Context();
    // Recorded in every mode, before any launch, so the list also holds URLs whose launch fails.
    context.openedUrls.push_back(url);
    if (context.urlMode == UrlMode::Launch) Launch(url);
}

void Application::Quit() { Context().quitRequested = true; }
bool Application::isQuitRequested() { return Context().quitRequested; }

int Application::targetFrameRate() { return Context().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Context().targetFrameRate = fps; }
int Application::vSyncCount() { return Context().vSyncCount; }
void Application::SetVSyncCount(int count) { Context().vSyncCount = count; }
int Application::sleepTimeout() { return Context().sleepTimeout; }
void Application::SetSleepTimeout(int timeout) { Context().sleepTimeout = timeout; }

}  // namespace app
