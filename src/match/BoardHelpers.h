/*
 * Lookups chain so that a missing link ends quietly: ChildImage passes what Find returns to
 * ImageOf, and ShowClock passes it to SetText, so a null on the way gives null or changes nothing.
 * Audio() hands back the instance pointer as it is, so its callers test it for null themselves.
 */
#pragma once
// Small helpers of the board scene's controller: the mode, the sound player,
// the banner, and null-safe access to the scene's objects.

#include <string>

#include "engine/GameObject.h"
#include "match/state/AudioController.h"
#include "match/state/GameObj.h"
#include "services/ThirdPartyController.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace match {

inline bool IsMode(const char* mode) { return GameObj::modeSelected == mode; }
inline bool IsOfflineMode() { return IsMode("ComputerMode") || IsMode("LocalMode"); }

inline AudioController* Audio() { return AudioController::_instance; }
inline void ShowBanner() {
    if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->ShowBanner();
}

inline ui::Image* ImageOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<ui::Image>() : nullptr;
}
inline engine::GameObject* Child(engine::GameObject* parent, const std::string& path) {
    return parent != nullptr ? parent->Find(path) : nullptr;
}
inline ui::Image* ChildImage(engine::GameObject* parent, const char* path) {
    return parent != nullptr ? ImageOf(parent->Find(path)) : nullptr;
}
inline void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
inline void SetText(engine::GameObject* object, const std::string& text) {
    if (object == nullptr) return;
    if (auto* t = object->GetComponent<ui::Text>()) t->text = text;
}
// Pads 0 to 9: 7 gives "07" and 12 stays "12". Negative values and values of three digits keep
// their plain decimal form.
inline std::string TwoDigits(int value) {
    std::string digits = std::to_string(value);
    if (value >= 0 && value < 10) digits.insert(digits.begin(), '0');
    return digits;
}
// Whole seconds as minutes and seconds, two digits each.
inline void ShowClock(engine::GameObject* clock, int seconds, const char* minutes, const char* secs) {
    if (clock == nullptr) return;
    // 125 seconds give 125 / 60 = 2 and 125 % 60 = 5, shown as "02" and "05". There is no hour
    // part, so 3725 seconds show 62 minutes.
    SetText(clock->Find(minutes), TwoDigits(seconds / 60));
    SetText(clock->Find(secs), TwoDigits(seconds % 60));
}

}  // namespace match
