/*
 * Builds the country rows. Start reads the shipped list and schedules the fetch, the fetch passes
 * its parsed entries to BuildRows, and BuildRows copies the template row for each entry. Flags
 * come from Utility's list and are matched by name, with position 0 doubling as the answer for no
 * match.
 */
#include "account/ReadJSON.h"

#include <algorithm>
#include <cctype>

#include "account/CountryStripeDetail.h"
#include "account/ListDocument.h"
#include "app/Application.h"
#include "engine/GameObject.h"
#include "frontend/ScrollExpander.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "sdk/Localisation.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
std::string Lower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes of a UTF-8 name.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void ReadJSON::Awake() {
    _obj = this;
    // Start passes this same string to Invoke, so the two must change together.
    Method("FetchCountryJSON", [this] { FetchCountryJSON(); });
    SaveDefaultFlag();
}

void ReadJSON::Start() {
    filePath = app::Application::streamingAssetsPath() + "/countries.json";
    jsonString = JSONLink();
    countryJson = countryJson_Android;
    Invoke("FetchCountryJSON", 1);
}

void ReadJSON::SaveDefaultFlag() {
    Utility* utility = Utility::_obj;
    if (utility == nullptr || utility->countryFlags.empty() || !utility->countryFlags[0]) return;
    if (auto flag = utility->ConvertSpriteToTexture(*utility->countryFlags[0]))
        utility->SaveImageToResource("SAVED_FLAG_PATH", *flag, "selectedFlag");
}

std::string ReadJSON::JSONLink() { return ListDocument::ReadShipped(filePath); }

void ReadJSON::FetchCountryJSON() {
    StartCoroutine(ListDocument::Fetch(countryJson, jsonString, "country list",
                                       [this](const net::Json& entries) { BuildRows(entries); }));
}

media::SpritePtr ReadJSON::ArrayImage(const std::string& _shortName) {
    const int index = FlagIndex(_shortName);
    // An index above 0 also proves that Utility::_obj exists, since FlagIndex answers 0 without
    // it.
    return index > 0 ? Utility::_obj->countryFlags[index] : nullptr;
}

int ReadJSON::FlagIndex(const std::string& _shortName) {
    if (Utility::_obj == nullptr) return 0;
    const auto& flags = Utility::_obj->countryFlags;
    const std::string wanted = Lower(_shortName);
    // The first match wins, empty slots are skipped, and "in" finds a flag named "IN".
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i] && Lower(flags[i]->name()) == wanted) return static_cast<int>(i);
    return 0;
}

void ReadJSON::BuildRows(const net::Json& entries) {
    if (countryObj == nullptr || countryParent == nullptr) return;
    // The stored number counts rows from 1: 3 highlights "country_2", and 0 highlights no row. It
    // is a row number, not a result of the FlagIndex method.
    const int chosen = prefs::PlayerPrefs::GetInt("FlagIndex");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string shortName = net::LenientJson::Text(entries[i], "shortName");
        const std::string longName = net::LenientJson::Text(entries[i], "longName");
        // The template needs at least three children, in this order: the highlight, the flag image
        // and the name label. It also needs a CountryStripeDetail, which is used below without a
        // check.
        engine::GameObject* row = engine::Instantiate(*countryObj, countryParent);
        row->SetName("country_" + std::to_string(i));
        row->SetActive(true);
        if (auto* label = row->GetChild(2)->GetComponent<ui::Text>()) sdk::Localisation::Bind(*label, longName);
        if (auto* flag = row->GetChild(1)->GetComponent<ui::Image>()) {
            flag->sprite = ArrayImage(shortName);
            flag->SetEnabled(flag->sprite != nullptr);  // no flag: no empty box
        }
        auto* stripe = row->GetComponent<CountryStripeDetail>();
        stripe->_index = FlagIndex(shortName);
        stripe->shortName = shortName;
        stripe->longName = longName;
        row->GetChild(0)->SetActive(chosen == static_cast<int>(i) + 1);
    }
    sdk::Localisation::LocalizeAll();
    // Resized last, once the rows are in the list.
    if (auto* expander = countryParent->GetComponent<ScrollExpander>()) expander->Resize();
}
