#include "account/UserProfile.h"

#include "engine/SceneManager.h"
#include "frontend/NumberFormat.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "ui/Text.h"
#include "ui/Utf8.h"

namespace {
void Show(ui::Text* text, const std::string& value) {
    if (text != nullptr) text->text = value;
}
}  // namespace

void UserProfile::Awake() {
    _instance = this;
    if (ThirdPartyController::_instance != nullptr)
        userGuestName = "Guest" + ThirdPartyController::_instance->NameUniqueNumber();
}

void UserProfile::UpdateUserDetails() {
    if (engine::SceneManager::GetActiveSceneName() != "IntroScreen") return;
    const std::string name = prefs::PlayerPrefs::GetString("m_pname");
    if (ui::utf8::CharacterCount(name) < 3) {
        Show(userName, Utility::TrimText(userGuestName, 18));
        return;
    }
    if (!prefs::PlayerPrefs::GetString("UserCoins").empty())
        Show(UserCoins, NumberFormat::Grouped(GameManager::ReadBalance()));
    Show(userName, Utility::TrimText(name, 18));
    const int level = Utility::GetPhaseNumber(GameObj::winCount);
    if (Utility::_obj != nullptr) Utility::_obj->userPhase = level;
    Show(UserPhaseNumber, std::to_string(level));
}
