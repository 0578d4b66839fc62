/*
 * Translates terms for the current device and keeps the bound texts of its scenes in step with its
 * language. Lookups go through Current, which loads a terms file on first use and hands out a
 * shared, read-only table; the language name and the list of unbound texts live in a service of
 * the thread's World instead. Bind attaches a Localize component to a text, and SetCurrentLanguage
 * stores the new name and then has each of those components translate again.
 */
#include "sdk/Localisation.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "app/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "net/LenientJson.h"
#include "sdk/Localize.h"
#include "ui/Text.h"

namespace sdk {
namespace {

struct Terms {
    std::vector<std::string> languages;
    // Term, then language, then text.
    std::map<std::string, std::map<std::string, std::string>, std::less<>> texts;
};

// A file that cannot be read or parsed gives no terms: every text stays as
// the scene wrote it.
std::shared_ptr<const Terms> Read(const std::string& path) {
    auto terms = std::make_shared<Terms>();
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    const net::Json document = net::LenientJson::Parse(content.str());
    // The stream's state reveals a file that could not be opened, the parsed document one whose
    // content is no JSON object.
    if (!in || document.is_discarded() || !document.is_object()) {
        engine::LogError("localisation: cannot read the terms of ", path);
        return terms;
    }
    if (const net::Json* list = net::LenientJson::Find(document, "languages"); list != nullptr && list->is_array())
        for (const net::Json& language : *list)
            if (language.is_string()) terms->languages.push_back(language.get<std::string>());
    if (const net::Json* texts = net::LenientJson::Object(document, "terms"))
        for (const auto& [term, byLanguage] : texts->items()) {
            // Creates the entry even when the value is not an object. HasTerm then says yes, while
            // Translate finds no text in it and returns the term.
            auto& entry = terms->texts[term];
            if (byLanguage.is_object())
                for (const auto& [language, text] : byLanguage.items())
                    if (text.is_string()) entry[language] = text.get<std::string>();
        }
    return terms;
}

// Guards both `files` and `overridePath`. The tables themselves need no lock, as they are const
// once stored, and a caller's shared_ptr keeps its table alive after UseFile erases the entry.
std::mutex filesMutex;
std::map<std::string, std::shared_ptr<const Terms>> files;
std::string overridePath;

std::shared_ptr<const Terms> Current() {
    std::lock_guard lock(filesMutex);
    const std::string path =
        overridePath.empty() ? app::Application::streamingAssetsPath() + "/" + Localisation::kFileName : overridePath;
    auto& terms = files[path];
    // Read never returns null, so a failed read is kept as an empty table too and is not tried
    // again until UseFile erases that path. The lock is held while reading, so two threads do not
    // parse the same file twice.
    if (!terms) terms = Read(path);
    return terms;
}

// The language of one device, and the texts it was asked to bind that have
// no term.
struct DeviceLanguage {
    std::string name = Localisation::kEnglish;
    std::vector<std::string> unbound;
};
DeviceLanguage& Device() { return engine::World::Current().Service<DeviceLanguage>(); }
std::string& CurrentName() { return Device().name; }

bool HasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

}  // namespace

const std::string& Localisation::CurrentLanguage() { return CurrentName(); }

void Localisation::SetCurrentLanguage(const std::string& language) {
    // The name must change before LocalizeAll, because the bindings translate into CurrentName.
    CurrentName() = HasLanguage(language) ? language : kEnglish;
    LocalizeAll();
}

std::vector<std::string> Localisation::Languages() { return Current()->languages; }

bool Localisation::HasLanguage(const std::string& language) {
    const auto terms = Current();
    return std::find(terms->languages.begin(), terms->languages.end(), language) != terms->languages.end();
}

bool Localisation::HasTerm(const std::string& term) { return Current()->texts.contains(term); }

std::string Localisation::Translate(const std::string& term) { return Translate(term, CurrentName()); }

std::string Localisation::Translate(const std::string& term, const std::string& language) {
    const auto terms = Current();
    const auto entry = terms->texts.find(term);
    if (entry == terms->texts.end()) return term;
    // With "German" wanted and an entry holding just {"English": "Start"}, the first pass finds
    // nothing and the second returns "Start". An empty text counts as found and is returned as it
    // is.
    for (const std::string& wanted : {language, std::string(kEnglish)})
        if (auto text = entry->second.find(wanted); text != entry->second.end()) return text->second;
    return term;
}

bool Localisation::BindByTerm(ui::Text& text) {
    if (!HasTerm(text.text)) {
        // A text such as "12:30" has nothing to translate and is not recorded. A text met twice is
        // listed twice.
        if (HasLetters(text.text)) Device().unbound.push_back(text.text);
        return false;
    }
    Bind(text, text.text);
    return true;
}

void Localisation::Bind(ui::Text& text, const std::string& term) {
    // From BindByTerm, `term` is this very string, so the assignment leaves it unchanged. SetTerm
    // copies the term into the binding before it overwrites the text.
    text.text = term;
    Localize* binding = text.GetComponent<Localize>();
    // An existing binding is reused, so binding again does not put a second one on the object.
    if (binding == nullptr) binding = text.gameObject().AddComponent<Localize>();
    binding->SetTerm(term);
}

const std::vector<std::string>& Localisation::UnboundTexts() { return Device().unbound; }

void Localisation::LocalizeAll() {
    for (Localize* binding : engine::GameObject::FindObjectsOfType<Localize>(true)) binding->OnLocalize();
}

void Localisation::UseFile(const std::string& path) {
    std::lock_guard lock(filesMutex);
    overridePath = path;
    // Makes the next lookup read `path` afresh. Texts already shown change when they are next
    // localised, not here.
    files.erase(path);
}

}  // namespace sdk
