/*
 * Builds the language rows from the fetched entries, pairing each with the label at the same
 * position in Utility's languageTexts. Start must fill jsonString and languageJson before the
 * delayed fetch reads them, and the fetch ends in BuildRows.
 */
#include "account/ReadLanguageJSON.h"

#include <algorithm>

#include "account/LanguageStripe.h"
#include "account/ListDocument.h"
#include "app/Application.h"
#include "engine/GameObject.h"
#include "frontend/ScrollExpander.h"
#include "match/state/GameManager.h"
#include "match/state/Utility.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Text.h"

void ReadLanguageJSON::Awake() {
    _obj = this;
    // Invoke in Start finds the method by this string.
    Method("FetchLanguageJSON", [this] { FetchLanguageJSON(); });
}

void ReadLanguageJSON::Start() {
    filePath = app::Application::streamingAssetsPath() + "/languages.json";
    jsonString = JSONLink();
    languageJson = languageJson_Android;
    Invoke("FetchLanguageJSON", 1);
}

std::string ReadLanguageJSON::JSONLink() { return ListDocument::ReadShipped(filePath); }

void ReadLanguageJSON::FetchLanguageJSON() {
    StartCoroutine(ListDocument::Fetch(languageJson, jsonString, "language list",
                                       [this](const net::Json& entries) { BuildRows(entries); }));
}

void ReadLanguageJSON::BuildRows(const net::Json& entries) {
    // A row takes its label from the list of labels: no more rows than labels.
    const std::size_t labels = Utility::_obj != nullptr ? Utility::_obj->languageTexts.size() : 0;
    // With 12 entries and 10 labels, 10 rows are built; without Utility the count is 0, so the
    // loop never reaches the use of Utility::_obj below.
    totalLanguages = static_cast<int>(std::min(entries.size(), labels));
    // Counted from 0, unlike the country list's stored row: 0 highlights the first language.
    const int chosen = prefs::PlayerPrefs::GetInt("GetLanguageIndex");
    for (int i = 0; i < totalLanguages && languageDetailObj != nullptr && languageParent != nullptr; ++i) {
        const net::Json& entry = entries[static_cast<std::size_t>(i)];
        engine::GameObject* row = engine::Instantiate(*languageDetailObj, languageParent);
        row->SetName("languageDetail_" + std::to_string(i));
        row->SetActive(true);
        auto* stripe = row->GetComponent<LanguageStripe>();
        stripe->_index = i;
        stripe->shortName = net::LenientJson::Text(entry, "shortName");
        stripe->longName = net::LenientJson::Text(entry, "longName");
        if (auto* label = row->GetChild(1)->GetComponent<ui::Text>()) {
            // The label is chosen by position, not by short name, so the entries must stand in the
            // same order as languageTexts.
            label->text = Utility::_obj->languageTexts[static_cast<std::size_t>(i)];
            // Only the exact upper-case "HI" switches the font.
            if (stripe->shortName == "HI" && GameManager::_obj != nullptr) label->font = GameManager::_obj->_hindiFont;
        }
        row->GetChild(0)->SetActive(i == chosen);
    }
    // Runs even when no row was built.
    if (GameManager::_obj != nullptr) GameManager::_obj->InitializeToastMsgs();
    if (languageParent != nullptr)
        if (auto* expander = languageParent->GetComponent<ScrollExpander>()) expander->Resize();
}
