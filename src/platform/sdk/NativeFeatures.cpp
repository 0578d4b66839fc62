/*
 * Plays a phone's permissions, gallery picker and camera on a desktop, with answers scripted by
 * tests or taken from the player. At most one gallery pick is open at a time: its callback waits
 * in `waitingPick_` under a number, and each source of a picture ends in AnswerPick, which checks
 * the number, reads the picture and releases the callback. The chooser program runs on its own
 * thread and touches this object's state only through a call posted back to the device's thread.
 * Permissions and captures need no waiting state; their results are posted at once.
 */
#include "sdk/NativeFeatures.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/Application.h"
#include "app/Settings.h"
#include "app/Toast.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "media/PngCodec.h"
#include "media/TextureScaling.h"
#include "sdk/EventLog.h"
#include "sdk/MainThreadQueue.h"

extern char** environ;

namespace sdk {
namespace {

namespace fs = std::filesystem;

void Log(const std::string& what) { EventLog::Write("native", what); }

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// Only an absolute path of printable characters that names a regular file.
bool UsablePath(const std::string& path) {
    if (path.empty() || path.front() != '/') return false;
    if (std::any_of(path.begin(), path.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; })) return false;
    // With an error_code, a path that cannot be examined counts as unusable instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The program's full path when it is on PATH and runnable, else "".
std::string OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    // In "/usr/bin::/bin" the entries are 0 to 8, an empty one at 9, and 10 to 14. The empty one
    // is skipped by "end > at", as it would otherwise yield "/" plus the program's name.
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', at), dirs.size());
        const std::string candidate = dirs.substr(at, end - at) + "/" + program;
        if (end > at && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        at = end + 1;
    }
    return "";
}

bool HasDisplay() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

// Runs `argv` (argv[0] a full path) with its output read back; the first
// line it prints when it ends well, else "".
std::string ChosenFile(std::vector<std::string> argv) {
    int pipeEnds[2];
    // O_CLOEXEC closes both pipe ends in the started program. The copy that adddup2 makes on its
    // standard output does not carry the flag and stays open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return "";
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // The pointers lead into the strings of `argv`, which must stay unchanged until the program
    // has been started.
    std::vector<char*> args;
    for (std::string& arg : argv) args.push_back(arg.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    // Started directly with its argument list, so spaces or special characters in an argument have
    // no shell meaning.
    const int error = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string out;
    if (error == 0) {
        char buffer[4096];
        // Reads until the program closes its output. This ends only because the parent's own write
        // end was closed above; while that stayed open, read would never return 0.
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            // Past the limit the output is still read but thrown away, so that the program does
            // not block on a full pipe.
            if (out.size() < 65536) out.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        // Repeated when a signal interrupts it; without the wait the ended program would remain as
        // a zombie.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A chooser that was cancelled ends with a non-zero status, and whatever it printed is
        // then ignored.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
    }
    ::close(pipeEnds[0]);
    return out.substr(0, out.find('\n'));
}

std::vector<std::string> ChooserArguments(const std::string& program) {
    // The two programs take different options. `program` is a full path from OnPath, hence the
    // test of its ending.
    if (program.ends_with("/zenity"))
        return {program, "--file-selection", "--title=Choose a picture",
                "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"};
    const char* home = std::getenv("HOME");
    return {program, "--title", "Choose a picture", "--getopenfilename", home != nullptr ? home : "/",
            "image/png image/jpeg"};
}

// The picture at `path`, scaled down to at most `maxSize` a side.
std::shared_ptr<media::Texture> ReadScaled(const std::string& path, int maxSize) {
    std::shared_ptr<media::Texture> picture = media::PngCodec::ReadFile(path);
    if (!picture) return nullptr;
    const int side = std::max(picture->width(), picture->height());
    // A limit of 0 or less means no limit, and a smaller picture is never enlarged.
    if (maxSize <= 0 || side <= maxSize) return picture;
    // 4000 x 3000 with a limit of 1000 gives a scale of 0.25 and 1000 x 750. For 4000 x 1 the
    // height would round to 0, so each side is kept at 1 or more.
    const double scale = static_cast<double>(maxSize) / side;
    const int width = std::max(1, static_cast<int>(std::lround(picture->width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture->height() * scale)));
    return media::TextureScaling::ResampleAndCrop(*picture, width, height);
}

}  // namespace

NativeFeatures& NativeFeatures::Current() { return engine::World::Current().Service<NativeFeatures>(); }

int NativeFeatures::CheckSelfPermission(const std::string& permission) {
    auto it = granted_.find(permission);
    // A permission that was never set counts as granted.
    const bool granted = it == granted_.end() || it->second;
    Log("check " + permission + (granted ? " granted" : " denied"));
    return granted ? kGranted : kDenied;
}

void NativeFeatures::ResolvePermissions(const std::vector<std::string>& permissions, std::function<void(bool)> done) {
    bool all = true;
    // Goes on after a refusal, so each permission still denied gets its own answer. A refusal
    // changes nothing in `granted_`, and the next call asks again; an empty list resolves as
    // granted.
    for (const std::string& permission : permissions) {
        auto it = granted_.find(permission);
        if (it == granted_.end() || it->second) continue;
        auto answer = answers_.find(permission);
        const bool yes = answer == answers_.end() || answer->second;
        Log("ask " + permission + (yes ? " allowed" : " refused"));
        if (yes) granted_[permission] = true;
        all = all && yes;
    }
    Log("resolve " + Joined(permissions) + (all ? " -> granted" : " -> denied"));
    MainThreadQueue::Current().Post([done = std::move(done), all] { done(all); });
}

void NativeFeatures::PickFromGallery(const std::vector<std::string>& mediaTypes, bool allowMultiple, int maxSize,
                                     std::function<void(GalleryResult)> done) {
    Log("gallery pick " + Joined(mediaTypes) + (allowMultiple ? ", several" : ", one") + ", at most " +
        std::to_string(maxSize));
    // The new pick fails through its own callback, while the waiting one keeps its callback, size
    // and number.
    if (waitingPick_) {
        MainThreadQueue::Current().Post(
            [done = std::move(done)] { done(GalleryResult{true, "another pick is open", {}}); });
        return;
    }
    waitingPick_ = std::move(done);
    waitingSize_ = maxSize;
    // Ties a late answer to its pick. If a drop answers pick 1 while its chooser is open and pick
    // 2 then starts, the chooser's path still carries 1 and is ignored.
    const std::uint64_t pick = ++pickNumber_;
    // Posted even when the path is already known, so `done` does not run before PickFromGallery
    // returns.
    const auto answerWith = [this, pick](std::string path, std::string error) {
        MainThreadQueue::Current().Post([this, pick, path = std::move(path), error = std::move(error)] {
            AnswerPick(pick, path, error);
        });
    };
    if (!pickFile_.empty()) return answerWith(pickFile_, "");
    if (interactive && HasDisplay()) {
        for (const char* name : {"zenity", "kdialog"})
            if (const std::string program = OnPath(name); !program.empty()) return StartChooser(program);
    }
    // Reached on an interactive device only when it has no display or neither chooser is on PATH.
    const std::string configured = app::Settings::Current().GetString(kGalleryFileSetting);
    if (!configured.empty()) return answerWith(configured, "");
    // Nothing is posted here: the pick stays open, and further picks are refused, until
    // FileDropped answers it.
    if (interactive) {
        Log("gallery waits for a picture file dropped on the window");
        app::Toast::Show(kDropHint);
        return;
    }
    answerWith("", "no picture to pick on this device");
}

void NativeFeatures::StartChooser(const std::string& program) {
    Log("gallery chooser " + program);
    // Fetched here because Current looks up the World of the calling thread, which the new thread
    // does not share.
    auto poster = MainThreadQueue::Current().poster();
    const std::uint64_t pick = pickNumber_;
    // Detached, since the chooser may stay open as long as the player likes and the device's
    // thread must not wait for it.
    std::thread([this, poster, pick, argv = ChooserArguments(program)] {
        std::string path = ChosenFile(argv);
        // An empty path stands for a cancelled chooser as well as one that could not be started.
        poster->Post([this, pick, path] { AnswerPick(pick, path, path.empty() ? "cancelled" : ""); });
    }).detach();
}

void NativeFeatures::FileDropped(const std::string& path) {
    Log(waitingPick_ ? "file dropped for the waiting pick" : "file dropped, no pick waits");
    // Uses the current number, so a drop also answers a pick whose chooser is still open. The
    // callback runs within this call, without passing through the queue.
    if (waitingPick_) AnswerPick(pickNumber_, path, "");
}

void NativeFeatures::AnswerPick(std::uint64_t pick, const std::string& path, const std::string& error) {
    if (!waitingPick_ || pick != pickNumber_) return;  // answered already (a drop came first)
    GalleryResult result;
    // A given error comes first, then the path check, then the decoding. Paths from each source
    // pass through here, so a setting or a drop is checked just like a chooser's output.
    if (!error.empty()) {
        result = {true, error, {}};
    } else if (!UsablePath(path)) {
        result = {true, "not a file: " + path, {}};
    } else if (auto picture = ReadScaled(path, waitingSize_)) {
        result.media.push_back(PickedMedia{"image", path, std::move(picture)});
    } else {
        result = {true, "not a picture that can be read: " + path, {}};
    }
    Log(result.failed ? "gallery failed: " + result.error : "gallery picked " + path);
    // Empties `waitingPick_` before the callback runs, so the callback may start the next pick at
    // once.
    std::exchange(waitingPick_, nullptr)(std::move(result));
}

void NativeFeatures::CapturePicture(int maxSize, std::function<void(CaptureResult)> done) {
    Log("camera capture, at most " + std::to_string(maxSize));
    CaptureResult result{true, "this device has no camera", {}};
    if (!captureFile_.empty()) {
        // The first capture of "/x/a.jpg" becomes "capture-1.jpg". The count starts at 0 in each
        // object, so a file of that name may already exist and is overwritten.
        const fs::path copy = fs::path(app::Application::temporaryCachePath()) /
                              ("capture-" + std::to_string(++captures_) + fs::path(captureFile_).extension().string());
        std::error_code ec;
        fs::copy_file(captureFile_, copy, fs::copy_options::overwrite_existing, ec);
        auto picture = ec ? nullptr : ReadScaled(copy.string(), maxSize);
        if (picture) {
            // Just the newest successful capture is remembered for DeleteLastCapture; a failed one
            // leaves the earlier path in place.
            lastCapture_ = copy.string();
            result = {false, "", PickedMedia{"image", copy.string(), std::move(picture)}};
        } else {
            // Removes a copy that could not be read, so it does not stay in the temporary folder.
            fs::remove(copy, ec);
            result.error = "the capture could not be read";
        }
    }
    Log(result.failed ? "camera failed: " + result.error : "camera captured " + result.media.path);
    MainThreadQueue::Current().Post([done = std::move(done), result = std::move(result)] { done(result); });
}

void NativeFeatures::DeleteLastCapture() {
    if (lastCapture_.empty()) return;
    std::error_code ec;
    fs::remove(lastCapture_, ec);
    Log("camera deleted " + lastCapture_);
    // Cleared so that a second call does nothing until another capture succeeds.
    lastCapture_.clear();
}

}  // namespace sdk
