#pragma once
// The localisation package: terms translated per language, read from the
// shipped "localisation.json" ({"languages": [...], "terms": {term:
// {language: text}}}). A term's English text is its "English" entry, else the
// term itself; a language without a text for a term shows the English one,
// and a language the file does not list is English. The term "Font" gives
// the font of a language's texts ("" = the text's own font).
//
// The current language belongs to the device (its World); the terms are read
// once per file and shared by every device of the process.

#include <string>
#include <vector>

namespace ui {
class Text;
}

namespace sdk {

class Localisation {
public:
    static constexpr const char* kFileName = "localisation.json";
    static constexpr const char* kEnglish = "English";
    static constexpr const char* kFontTerm = "Font";

    static const std::string& CurrentLanguage();
    // Switches this thread to `language` (English when the terms lack it)
    // and re-localises every bound text of the loaded scenes.
    static void SetCurrentLanguage(const std::string& language);
    static std::vector<std::string> Languages();
    static bool HasLanguage(const std::string& language);

    static bool HasTerm(const std::string& term);
    // The term in the current language.
    static std::string Translate(const std::string& term);
    static std::string Translate(const std::string& term, const std::string& language);

    // Binds `text` to its own text as term when the terms have it; returns
    // whether it did.
    static bool BindByTerm(ui::Text& text);
    // Binds `text` to `term` (a term the terms lack shows as it is) and
    // shows its translation.
    static void Bind(ui::Text& text, const std::string& term);
    // The texts with letters that BindByTerm met without a term on this
    // device: texts that would stay English.
    static const std::vector<std::string>& UnboundTexts();
    // Re-localises every bound text of the loaded scenes, inactive ones too.
    static void LocalizeAll();

    // Reads the terms from `path` instead of the shipped file (null path:
    // back to the shipped one).
    static void UseFile(const std::string& path);
};

}  // namespace sdk
