#pragma once
// Stand-in for the native-features plug-in's runtime permissions, gallery
// picker and camera. Every answer comes on the device's thread
// (MainThreadQueue), in the input phase of a later frame, once per call;
// every call is written to the event log ("native<TAB>..."). One per World.
//
// Permissions: each one is granted or denied as set (granted unless set). A
// check reports kGranted (0) or kDenied (-1). Resolving a list asks the
// player for those not granted; each answer is scripted (yes unless set), and
// a yes grants that permission from then on.
//
// A gallery pick takes, in this order: a file a test handed over (PickFile);
// on a device that takes a player's input, the desktop's file chooser
// (zenity, else kdialog); the settings' "galleryPictureFile"; on a device
// that takes a player's input, a picture file dropped on the window while
// the pick waits (FileDropped; a toast asks for it); else the pick fails.
// The chooser runs off the device's thread with a fixed argument list, never
// through a shell, and the path it prints must be absolute and name a
// regular file. Pictures are read as PNG or JPEG (PngCodec's limits) and
// scaled down to at most the asked size a side.
//
// A desktop has no camera: a capture fails unless a test scripted one
// (CaptureFile), which copies that file into the temporary folder and reads
// the copy; DeleteLastCapture removes it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/Texture.h"

namespace sdk {

struct PickedMedia {
    std::string type;  // "image"
    std::string path;
    std::shared_ptr<media::Texture> thumbnail;
};

struct GalleryResult {
    bool failed = false;
    std::string error;
    std::vector<PickedMedia> media;
};

struct CaptureResult {
    bool failed = false;
    std::string error;
    PickedMedia media;
};

class NativeFeatures {
public:
    static constexpr int kGranted = 0;
    static constexpr int kDenied = -1;
    static constexpr const char* kGalleryFileSetting = "galleryPictureFile";
    // The toast of a pick that waits for a dropped file.
    static constexpr const char* kDropHint = "Drop a picture file on the window";

    NativeFeatures() = default;
    NativeFeatures(const NativeFeatures&) = delete;
    NativeFeatures& operator=(const NativeFeatures&) = delete;

    static NativeFeatures& Current();

    int CheckSelfPermission(const std::string& permission);
    void ResolvePermissions(const std::vector<std::string>& permissions, std::function<void(bool)> done);
    // Images only ("image" is the one media type); one picture. A pick asked
    // while another waits fails at once.
    void PickFromGallery(const std::vector<std::string>& mediaTypes, bool allowMultiple, int maxSize,
                         std::function<void(GalleryResult)> done);
    void CapturePicture(int maxSize, std::function<void(CaptureResult)> done);
    void DeleteLastCapture();
    // The desktop host's drop: taken by a waiting pick, else ignored.
    void FileDropped(const std::string& path);

    // ---- the control surface of hosts and tests ----
    // Set by a host that takes a player's input (the desktop window).
    bool interactive = false;
    void SetPermission(const std::string& permission, bool granted) { granted_[permission] = granted; }
    void SetAnswer(const std::string& permission, bool grants) { answers_[permission] = grants; }
    // Every later pick takes `path` ("" gives the ordinary sources back).
    void PickFile(std::string path) { pickFile_ = std::move(path); }
    // Every later capture copies `path` ("" : captures fail again).
    void CaptureFile(std::string path) { captureFile_ = std::move(path); }
    bool pickWaiting() const { return static_cast<bool>(waitingPick_); }

private:
    void StartChooser(const std::string& program);
    // Answers the waiting pick with the picture at `path`, if one waits and
    // `pick` is the waiting one's number.
    void AnswerPick(std::uint64_t pick, const std::string& path, const std::string& error);

    std::map<std::string, bool> granted_;
    std::map<std::string, bool> answers_;
    std::string pickFile_;
    std::string captureFile_;
    std::string lastCapture_;
    int captures_ = 0;
    std::function<void(GalleryResult)> waitingPick_;
    int waitingSize_ = 0;
    std::uint64_t pickNumber_ = 0;
};

}  // namespace sdk
