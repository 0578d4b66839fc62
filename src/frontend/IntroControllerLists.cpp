// The intro controller's country and language lists.
#include "account/UserProfile.h"
#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "match/state/GameManager.h"
#include "match/state/GameObj.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "tween/Tweens.h"
#include "ui/Text.h"

using prefs::PlayerPrefs;

namespace {

// The lists move at once: a move of no length.
void MoveTo(engine::GameObject* screen, engine::Vector2 position) {
    // A missing screen is skipped, but Open and Close still change the screen names.
    if (screen != nullptr) tween::AnchorPos(*screen, position, 0);
}

// Remembers a single earlier screen. From IntroScreen, opening the flags saves "IntroScreen" and
// sets "FlagScreen"; Close puts the saved name back and clears it. A second Open before a Close
// would overwrite the saved name.
void Open(engine::GameObject* screen, const char* name) {
    GameObj::prevScreenName = GameObj::screenName;
    GameObj::screenName = name;
    MoveTo(screen, {0, 0});
}

void Close(engine::GameObject* screen) {
    if (UserProfile::_obj != nullptr) UserProfile::_obj->canSwipe = true;
    GameObj::screenName = GameObj::prevScreenName;
    GameObj::prevScreenName.clear();
    MoveTo(screen, IntroController::kListHidden);
}

}  // namespace

void IntroController::SetCurrentLanguage() {
    // Until the flag is 1, each call writes English again; after that the stored choice stands.
    if (PlayerPrefs::GetInt("IsLanguageSet") != 1) {
        PlayerPrefs::SetString("LanguageShortName", "EN");
        PlayerPrefs::SetString("LanguageLongName", "English");
    }
    // The label is the first child. Without one, the defaults above are still stored.
    engine::GameObject* label = _selectedLanguage != nullptr ? _selectedLanguage->GetChild(0) : nullptr;
    if (ui::Text* text = label != nullptr ? label->GetComponent<ui::Text>() : nullptr)
        text->text = PlayerPrefs::GetString("LanguageLongName");
}

void IntroController::ShowFlagScreen() {
    engine::GameObject* list = _flagScreen != nullptr ? _flagScreen->Find("scrollRect/list") : nullptr;
    // An empty list is not opened: the player gets a toast if both singletons exist, and the
    // screen name stays as it was.
    if (list == nullptr || list->childCount() == 0) {
        if (Utility::_obj != nullptr && GameManager::_obj != nullptr)
            Utility::_obj->ShowToastMessage(GameManager::_obj->countryListNotLoadedText);
        return;
    }
    Open(_flagScreen, "FlagScreen");
}

void IntroController::HideFlagScreen() { Close(_flagScreen); }

void IntroController::ShowLanguageScreen() { Open(_languageScreen, "LanguageScreen"); }

void IntroController::HideLanguageScreen() { Close(_languageScreen); }
