/*
 * Turns a tap on a country row into stored preferences, a saved flag picture and refreshed
 * screens. The preferences are written first, because the later steps work from them:
 * AccountKeys::Country, for one, reads "CountryShortName". Each screen or service is used only if
 * its instance exists, so the choice is stored even where none of them does.
 */
#include "account/CountryStripeDetail.h"

#include "account/AccountKeys.h"
#include "account/ReadJSON.h"
#include "account/RegisterUserScreen.h"
#include "account/ServerRequest.h"
#include "account/UserProfile.h"
#include "engine/GameObject.h"
#include "frontend/IntroController.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "services/ThirdPartyController.h"
#include "ui/Button.h"

using prefs::PlayerPrefs;

void CountryStripeDetail::Awake() {
    if (auto* button = GetComponent<ui::Button>()) button->onClick.AddListener([this] { OnCountryButtonClicked(); });
}

void CountryStripeDetail::OnCountryButtonClicked() {
    if (ThirdPartyController::_instance != nullptr)
        ThirdPartyController::_instance->LogEvents("Country Selected - " + shortName);
    PlayerPrefs::SetString("CountryShortName", shortName);
    PlayerPrefs::SetString("CountryLongName", longName);
    PlayerPrefs::SetInt("FlagIndex", _index);
    PlayerPrefs::SetInt("IsCountryChanged", 1);
    // A change after one was taken this run is sent again.
    if (ServerRequest::_obj != nullptr) ServerRequest::_obj->isCountryUpdated = false;
    if (Utility* utility = Utility::_obj; utility != nullptr && !utility->countryFlags.empty()) {
        media::SpritePtr flag = ReadJSON::ArrayImage(shortName);
        // A country without its own picture falls back to the first flag in the list; if that is
        // null too, or the conversion gives nothing, no file is written.
        if (!flag) flag = utility->countryFlags[0];
        if (auto picture = flag ? utility->ConvertSpriteToTexture(*flag) : nullptr)
            utility->SaveImageToResource("SAVED_FLAG_PATH", *picture, "selectedFlag");
    }
    if (IntroController::_instance != nullptr) IntroController::_instance->HideFlagScreen();
    if (AccountKeys::HasName() && RegisterUserScreen::_obj != nullptr) RegisterUserScreen::_obj->RegisterGamer(true);
    if (UserProfile::_obj != nullptr) UserProfile::_obj->UpdateUserDetails();
    // Clearing the rows has to come before lighting this one, since the sweep covers this row as
    // well.
    DeHighlightAll();
    if (engine::GameObject* highlighter = gameObject().Find("highlighter")) highlighter->SetActive(true);
    if (UserProfile::_obj != nullptr) UserProfile::_obj->PreviewSelectedCountry();
}

// Relies on the highlight being the first child of its row. Rows without children are skipped
// because GetChild(0) needs one.
void CountryStripeDetail::DeHighlightAll() {
    if (engine::GameObject* list = gameObject().parent())
        for (engine::GameObject* row : list->children())
            if (row->childCount() > 0) row->GetChild(0)->SetActive(false);
}
