// The localisation package on a small terms file: translations with their
// English fallbacks, the language's font, texts bound and re-localised, and
// a text that code has written left alone.
#include "sdk/Localisation.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "fixtures/ScratchFolder.h"
#include "host/HeadlessHost.h"
#include "match/state/GameManager.h"
#include "sdk/Localize.h"
#include "ui/Text.h"

using sdk::Localisation;

namespace {

// The tests share one terms file whose gaps are deliberate: RULES has no Hindi, PLAY no English
// entry, and Spanish names no font. Members are constructed before the constructor's body runs, so
// the scratch folder and the host exist when the terms are written. The destructor's body runs
// before the members go, so the localisation is turned away from the file while its folder is
// still there.
class Localising : public ::testing::Test {
protected:
    Localising() {
        const std::string file = folder.File("terms.json");
        fixtures::ScratchFolder::Write(file, R"({
            "languages": ["English", "Hindi", "Spanish"],
            "terms": {
                "Font": {"Hindi": "Lohit Devanagari"},
                "PLAY": {"Hindi": "खेलें", "Spanish": "JUGAR"},
                "RULES": {"Spanish": "REGLAS"},
                "LoadingText": {"English": "Loading, Please Wait", "Spanish": "Cargando"},
                "No Room Available": {"Hindi": "कोई कमरा उपलब्ध नहीं"}
            }})");
        Localisation::UseFile(file);
    }
    ~Localising() override { Localisation::UseFile(""); }

    // Text and font are set before binding: the text itself is the term that is looked up, and
    // "Bold" is the font that must come back when a language names none.
    static ui::Text* Label(const std::string& text, engine::GameObject* parent = nullptr) {
        auto* label = engine::GameObject::Create(text, parent)->AddComponent<ui::Text>();
        label->text = text;
        label->font = "Bold";
        Localisation::BindByTerm(*label);
        return label;
    }

    fixtures::ScratchFolder folder;
    host::HeadlessHost host;
};

TEST_F(Localising, TermsTranslateWithEnglishForWhatALanguageLacks) {
    struct Case {
        const char* language;
        const char* term;
        const char* shown;
    };
    // The cases run in sequence on one static current language, so each starts from what the case
    // before it left.
    for (const Case& c : {
             Case{"Spanish", "PLAY", "JUGAR"},
             Case{"Hindi", "PLAY", "खेलें"},
             Case{"Hindi", "RULES", "RULES"},                            // no Hindi text: the term
             Case{"Hindi", "LoadingText", "Loading, Please Wait"},       // no Hindi text: its English entry
             Case{"Spanish", "LoadingText", "Cargando"},
             Case{"Spanish", "Unknown term", "Unknown term"},            // not a term at all
             Case{"Klingon", "PLAY", "PLAY"},                            // a language the terms lack is English
             Case{"", "RULES", "RULES"},
         }) {
        SCOPED_TRACE(std::string(c.language) + " " + c.term);
        Localisation::SetCurrentLanguage(c.language);
        EXPECT_EQ(Localisation::Translate(c.term), c.shown);
    }
    // The name reported is the language in effect, not the string last passed to
    // SetCurrentLanguage.
    EXPECT_EQ(Localisation::CurrentLanguage(), "English");
    EXPECT_EQ(Localisation::Languages(), (std::vector<std::string>{"English", "Hindi", "Spanish"}));
}

TEST_F(Localising, BoundTextsFollowTheLanguageInItsFontAndCodeWrittenTextsStay) {
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    ui::Text* play = Label("PLAY", panel);
    ui::Text* rules = Label("RULES", panel);
    ui::Text* name = Label("Asha", panel);
    ui::Text* hidden = Label("PLAY", panel);
    // Switched off only after it was bound, so the next language change has to reach it while
    // inactive.
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(name->GetComponent<sdk::Localize>(), nullptr) << "not a term: not bound";
    // Texts that were offered for binding but matched no term are collected here; the three bound
    // labels must not appear.
    EXPECT_EQ(Localisation::UnboundTexts(), (std::vector<std::string>{"Asha"}));

    Localisation::SetCurrentLanguage("Hindi");
    EXPECT_EQ(play->text, "खेलें");
    EXPECT_EQ(play->font, "Lohit Devanagari");
    EXPECT_EQ(hidden->text, "खेलें") << "inactive texts too";
    EXPECT_EQ(rules->text, "RULES");

    // Hindi had left "RULES" here, so this differs from what localisation last wrote, and the
    // change to Spanish must not replace it.
    rules->text = "7 RULES";  // written by code: its own now
    Localisation::SetCurrentLanguage("Spanish");
    EXPECT_EQ(play->text, "JUGAR");
    EXPECT_EQ(play->font, "Bold") << "the text's own font where the language names none";
    EXPECT_EQ(rules->text, "7 RULES");
    // SetTerm writes the translation at once in the current language; no further language change
    // is needed.
    rules->GetComponent<sdk::Localize>()->SetTerm("RULES");
    EXPECT_EQ(rules->text, "REGLAS") << "bound again";

    // PLAY has no English entry, so the term itself serves as its English text.
    Localisation::SetCurrentLanguage("English");
    EXPECT_EQ(play->text, "PLAY");
    EXPECT_EQ(rules->text, "RULES");
}

TEST_F(Localising, TheToastTextsFollowTheLanguage) {
    auto* manager = engine::GameObject::Create("Services")->AddComponent<GameManager>();
    // The toast texts are plain fields filled by InitializeToastMsgs, so the language is set first
    // and the call is repeated after the change to Spanish.
    Localisation::SetCurrentLanguage("Hindi");
    manager->InitializeToastMsgs();
    EXPECT_EQ(manager->noRoomText, "कोई कमरा उपलब्ध नहीं");
    EXPECT_EQ(manager->loadingText, "Loading, Please Wait");
    EXPECT_EQ(manager->serverErrorText, "Internal Server Error") << "a term the file lacks keeps the English text";
    Localisation::SetCurrentLanguage("Spanish");
    manager->InitializeToastMsgs();
    EXPECT_EQ(manager->loadingText, "Cargando");
    // This term has a Hindi entry only, so in Spanish the field goes back to the term instead of
    // keeping the Hindi text from the first call.
    EXPECT_EQ(manager->noRoomText, "No Room Available");
    EXPECT_EQ(manager->referralBlockedText, "You've been temporarily blocked") << "no term: stays English";
}

}  // namespace
