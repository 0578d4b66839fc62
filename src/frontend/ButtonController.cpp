#include "frontend/ButtonController.h"

#include <array>
#include <charconv>
#include <string_view>

#include "app/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "input/Input.h"
#include "match/state/AudioController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "services/InternetChecker.h"
#include "services/ThirdPartyController.h"
#include "ui/EventSystem.h"

namespace {

void LoadIntro() { engine::World::Current().LoadScene("IntroScreen"); }
void Nothing() {}
void LeaveRoomScreen() { GameObj::isJoining = false; }

struct BackKeyRow {
    std::array<std::string_view, 2> names;
    void (*action)();
};

// In the order of the screens' precedence; the first row naming the screen acts.
constexpr std::array kBackKeyTable = {
    BackKeyRow{{"ConnectionCheckLoading"}, Nothing},
    BackKeyRow{{"Player2TimeoutScreen"}, LoadIntro},
    BackKeyRow{{"CoinReturnedScreen"}, LoadIntro},
    BackKeyRow{{"GameoverScreen"}, LoadIntro},
    BackKeyRow{{"InfoScreen"}, LoadIntro},
    BackKeyRow{{"GameSelection"}, LoadIntro},
    BackKeyRow{{"CreateRoomScreen", "JoinRoomScreen"}, LeaveRoomScreen},
    BackKeyRow{{"ConnectionTimeoutScreen"}, LoadIntro},
};

}  // namespace

void ButtonController::Awake() { _instance = this; }

void ButtonController::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void ButtonController::OnBackButtonClicked() {
    PlayClickSound();
    const std::string& screen = GameObj::screenName;
    if (screen.empty()) return;
    for (const BackKeyRow& row : kBackKeyTable) {
        if (row.names[0] == screen || row.names[1] == screen) {
            row.action();
            return;
        }
    }
}

void ButtonController::OnVideoGuideClicked() {
    if (isMultiTouch() || !CheckInternet()) return;
    LogEvent("Video Guide Clicked");
    if (ThirdPartyController::_instance) app::Application::OpenURL(ThirdPartyController::_instance->videoGuideLink);
}

bool ButtonController::isMultiTouch() { return input::Input::touchCount() > 1; }

void ButtonController::PlayClickSound() {
    if (AudioController::_instance) AudioController::_instance->PlayClickSound();
}

bool ButtonController::CheckInternet() {
    if (InternetChecker::isConnectInternet()) return true;
    if (Utility::_obj && GameManager::_obj) Utility::_obj->ShowToastMessage(GameManager::_obj->checkInternetText);
    return false;
}

void ButtonController::LogEvent(const std::string& name) {
    if (ThirdPartyController::_instance) ThirdPartyController::_instance->LogEvents(name);
}

std::string ButtonController::PressedName() {
    engine::GameObject* selected = ui::EventSystem::current().currentSelectedGameObject();
    return selected ? selected->name() : std::string();
}

std::string ButtonController::PressedSuffix(std::size_t prefixLength) {
    std::string name = PressedName();
    return name.size() > prefixLength ? name.substr(prefixLength) : std::string();
}

std::optional<int> ButtonController::PressedNumber(std::size_t prefixLength) {
    std::string rest = PressedSuffix(prefixLength);
    int value = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size()) return std::nullopt;
    return value;
}
