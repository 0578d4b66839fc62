/*
 * Checks and requests groups of permissions through the native plug-in. The checks answer at once
 * from the plug-in's reports; a request answers later, through the single callback slot
 * _permissionResult that both Ask methods share.
 */
#include "account/PermissionManager.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "match/state/PersistentInstance.h"
#include "sdk/NativeFeatures.h"

using sdk::NativeFeatures;

// Claim settles which copy is the live instance, so _instance is not assigned here directly.
void PermissionManager::Awake() { PersistentInstance::Claim(_instance, this); }

void PermissionManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

bool PermissionManager::AllGranted(const char* road, std::initializer_list<const char*> tested) {
    bool all = true;
    for (const char* permission : tested) {
        const int report = NativeFeatures::Current().CheckSelfPermission(permission);
        const std::string line = std::string(road) + " => CheckSelfPermission => " + permission;
        if (report == NativeFeatures::kGranted) engine::LogDebug(line, " Permission Granted");
        if (report == NativeFeatures::kDenied) engine::LogDebug(line, " Permission Denied");
        // Only kGranted counts. A report that is neither granted nor denied is not logged but
        // still makes the whole set fail.
        all = all && report == NativeFeatures::kGranted;
    }
    return all;
}

bool PermissionManager::IsGalleryPermissionGranted() { return AllGranted("Gallery", {kReadStorage, kWriteStorage}); }

bool PermissionManager::IsCameraPermissionGranted() {
    // The camera road needs storage as well, so a granted camera alone returns false.
    return AllGranted("Camera", {kCamera, kReadStorage, kWriteStorage});
}

void PermissionManager::AskForGalleryPermission(std::function<void(bool)> permissionResult_) {
    Ask({kReadStorage, kWriteStorage}, std::move(permissionResult_));
}

void PermissionManager::AskForCameraPermission(std::function<void(bool)> permissionResult_) {
    Ask({kReadStorage, kWriteStorage, kCamera}, std::move(permissionResult_));
}

void PermissionManager::Ask(std::initializer_list<const char*> asked, std::function<void(bool)> permissionResult_) {
    // Stored before the plug-in is asked, so an answer given during the call already finds its
    // caller.
    _permissionResult = std::move(permissionResult_);
    // The answer may come after this component is gone (its object destroyed).
    engine::Weak<PermissionManager> self(this);
    NativeFeatures::Current().ResolvePermissions(std::vector<std::string>(asked.begin(), asked.end()),
                                                 [self](bool granted) {
                                                     PermissionManager* manager = self.get();
                                                     // The lambda holds a weak reference instead of
                                                     // `this`; after destruction it yields null and the
                                                     // answer is dropped.
                                                     if (manager == nullptr) return;
                                                     // The slot is emptied before the callback runs, so
                                                     // the callback may itself ask for another permission
                                                     // without its new entry being wiped afterwards.
                                                     if (auto waiting = std::exchange(manager->_permissionResult, nullptr))
                                                         waiting(granted);
                                                 });
}
