/*
 * Turns a press on a language row into the stored choice and then refreshes whatever shows text.
 * The preferences are written before the other objects are called, so the code they run already
 * finds the new language there. Each of those objects may be absent from the scene and is then
 * passed over.
 */
#include "account/LanguageStripe.h"

#include "account/ServerRequest.h"
#include "account/UserProfile.h"
#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "match/state/GameManager.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/Localisation.h"
#include "ui/Button.h"

using prefs::PlayerPrefs;

void LanguageStripe::Awake() {
    if (auto* button = GetComponent<ui::Button>()) button->onClick.AddListener([this] { OnLanguageButtonClicked(); });
}

void LanguageStripe::OnLanguageButtonClicked() {
    PlayerPrefs::SetInt("IsLanguageSet", 1);
    PlayerPrefs::SetInt("IsLanguageChanged", 1);
    PlayerPrefs::SetString("LanguageShortName", shortName);
    PlayerPrefs::SetString("LanguageLongName", longName);
    PlayerPrefs::SetInt("GetLanguageIndex", _index);
    // A change after one was taken this run is sent again.
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->isLanguageUpdated = false;
    if (IntroController::_instance != nullptr) {
        IntroController::_instance->SetCurrentLanguage();
        IntroController::_instance->HideLanguageScreen();
    }
    sdk::Localisation::SetCurrentLanguage(longName);
    // HighlightSelected clears this row's highlight too, so the row's own is switched on only
    // after it.
    HighlightSelected();
    if (gameObject().childCount() > 0) gameObject().GetChild(0)->SetActive(true);
    if (UserProfile::_obj != nullptr) UserProfile::_obj->UpdateUserDetails();
    if (GameManager::_obj != nullptr) GameManager::_obj->InitializeToastMsgs();
}

void LanguageStripe::HighlightSelected() {
    // Works through the parent's children, so it reaches sibling rows without a list of them; a
    // row with no child has no highlight to hide.
    if (engine::GameObject* list = gameObject().parent())
        for (engine::GameObject* row : list->children())
            if (row->childCount() > 0) row->GetChild(0)->SetActive(false);
}
