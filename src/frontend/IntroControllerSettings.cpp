/*
 * Drives the intro menu's settings popup, which grows and shrinks by a scale tween, and keeps its
 * six switches in step with integer preferences. Each switch handler stores its key and then
 * redraws the whole group from the store, so the stored values decide what is shown, not the
 * toggles. Showing and hiding share `isTweening`: while one tween runs, a call to either is
 * dropped, and the tween's completion clears the flag.
 */
#include <utility>

#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "match/state/AudioSources.h"
#include "match/state/GameObj.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "tween/Tweens.h"
#include "ui/Toggle.h"

using prefs::PlayerPrefs;

namespace {
// The stored value of a switch that is on when its key reads 0.
int StoredOff(bool isChecked) { return isChecked ? 0 : 1; }
}  // namespace

// The hide tween ends at scale 0, so the scale is put back to 1 here; position and the inactive
// state are what keep the parked screen out of sight.
void IntroController::ParkSettingScreen() {
    if (SettingScreen == nullptr) return;
    SettingScreen->transform().anchoredPosition = {1200, 0};
    SettingScreen->transform().localScale = {1, 1, 1};
    // A full-screen layer beside a screen wider than 1200 units would still
    // show its edge and take its taps.
    SettingScreen->SetActive(false);
}

// Five keys read 0 as on, while "IsFastMove" reads 0 as off, so its test is the reverse of the
// others. A new switch needs the same sense here as in its handler.
void IntroController::UpdateSettingScreen() {
    engine::GameObject* group = SettingScreen != nullptr ? SettingScreen->Find("OptionGroup") : nullptr;
    if (group == nullptr) return;
    const std::pair<const char*, bool> switches[] = {
        {"SoundCheckBox", PlayerPrefs::GetInt("IsSound") == 0},
        {"MusicCheckBox", PlayerPrefs::GetInt("IsMusic") == 0},
        {"FastMoveCheckBox", PlayerPrefs::GetInt("IsFastMove") != 0},
        {"GameChatCheckBox", PlayerPrefs::GetInt("IsGameChat") == 0},
        {"SmileysCheckBox", PlayerPrefs::GetInt("IsSmileys") == 0},
        {"VibrationCheckBox", PlayerPrefs::GetInt("IsVibration") == 0},
    };
    // Silently: a handler run from here would store and log what the player never chose.
    for (const auto& [name, on] : switches)
        if (engine::GameObject* box = group->Find(name))
            if (auto* toggle = box->GetComponent<ui::Toggle>()) toggle->SetIsOnWithoutNotify(on);
}

// The banner is shown only once the popup has fully grown, whereas hiding removes it before the
// shrink begins.
void IntroController::ShowSettingScreen() {
    if (SettingScreen == nullptr || isTweening) return;
    isTweening = true;
    GameObj::screenName = "SettingPopup";
    SettingScreen->SetActive(true);
    SettingScreen->transform().anchoredPosition = {0, 0};
    SettingScreen->transform().localScale = {0, 0, 0};
    tween::Scale(*SettingScreen, 1.0f, tweenTime).SetEase(tween::Ease::OutBack).OnComplete([this] {
        if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->ShowBanner();
        isTweening = false;
    });
}

// The screen name stays empty while the popup shrinks and becomes "IntroScreen" only after
// parking.
void IntroController::HideSettingScreen() {
    if (SettingScreen == nullptr || isTweening) return;
    if (ThirdPartyController::_instance != nullptr) ThirdPartyController::_instance->HideBanner();
    isTweening = true;
    GameObj::screenName = "";
    tween::Scale(*SettingScreen, 0.0f, tweenTime).SetEase(tween::Ease::InBack).OnComplete([this] {
        ParkSettingScreen();
        isTweening = false;
        GameObj::screenName = "IntroScreen";
    });
}

// A switch turned on stores 0, which the refresh reads back as on. The refresh sets toggles
// silently, so it does not lead back into this handler.
void IntroController::OnSound(bool isChecked) {
    PlayerPrefs::SetInt("IsSound", StoredOff(isChecked));
    UpdateSettingScreen();
}

void IntroController::OnMusic(bool isChecked) {
    PlayerPrefs::SetInt("IsMusic", StoredOff(isChecked));
    // The call takes no argument, so the new choice is stored before it runs.
    if (AudioSources::_instance != nullptr) AudioSources::_instance->PlayAndStopIntroMusic();
    UpdateSettingScreen();
}

void IntroController::OnFastMove(bool isChecked) {
    // Stored directly, without StoredOff: on gives 1, which the refresh reads as on. The inverted
    // form would store 0 and flip the switch straight back.
    PlayerPrefs::SetInt("IsFastMove", isChecked ? 1 : 0);
    UpdateSettingScreen();
}

void IntroController::OnGameChat(bool isChecked) {
    PlayerPrefs::SetInt("IsGameChat", StoredOff(isChecked));
    UpdateSettingScreen();
}

void IntroController::OnSmileys(bool isChecked) {
    PlayerPrefs::SetInt("IsSmileys", StoredOff(isChecked));
    UpdateSettingScreen();
}

void IntroController::OnVibration(bool isChecked) {
    PlayerPrefs::SetInt("IsVibration", StoredOff(isChecked));
    UpdateSettingScreen();
}
