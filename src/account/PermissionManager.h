#pragma once
// The runtime permissions of the gallery and camera roads, kept for the whole
// run (one live instance; a later copy goes at once). A check tests every
// permission of its road's set in order, even after a refusal, and logs each
// answer; the set counts as granted only when every one reports granted. A
// request stores its caller as the one waiting and asks the plug-in for the
// road's whole set.
//
// One caller waits at a time: a second request before the first is answered
// replaces the waiting caller, which then gets the first answer; the second
// answer finds nobody waiting and is dropped.

#include <functional>
#include <initializer_list>

#include "engine/Behaviour.h"

class PermissionManager : public engine::Behaviour {
public:
    static inline thread_local PermissionManager* _instance = nullptr;

    static constexpr const char* kReadStorage = "READ_EXTERNAL_STORAGE";
    static constexpr const char* kWriteStorage = "WRITE_EXTERNAL_STORAGE";
    static constexpr const char* kCamera = "CAMERA";

    std::function<void(bool)> _permissionResult;

    void Awake() override;
    void OnDestroy() override;

    bool IsGalleryGranted() { return IsGalleryPermissionGranted(); }
    bool IsGalleryPermissionGranted();
    bool IsCameraGranted() { return IsCameraPermissionGranted(); }
    bool IsCameraPermissionGranted();
    void AskForGalleryPermission(std::function<void(bool)> permissionResult_);
    void AskForCameraPermission(std::function<void(bool)> permissionResult_);

private:
    static bool AllGranted(const char* road, std::initializer_list<const char*> tested);
    void Ask(std::initializer_list<const char*> asked, std::function<void(bool)> permissionResult_);
};
