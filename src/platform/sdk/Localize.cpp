/*
 * Writes a term's translation and font into the Text on the same object. It remembers the text it
 * last wrote, and a Text that holds anything else is left alone.
 */
#include "sdk/Localize.h"

#include "engine/GameObject.h"
#include "sdk/Localisation.h"
#include "ui/Text.h"

namespace sdk {

void Localize::SetTerm(const std::string& newTerm) {
    ui::Text* text = GetComponent<ui::Text>();
    if (text == nullptr) return;
    // Taken on the first bind alone, since later the Text may carry a language's font.
    if (!bound_) ownFont_ = text->font;
    bound_ = true;
    term = newTerm;
    // Accepts whatever the Text holds now as the binding's own, so the check in OnLocalize passes.
    applied_ = text->text;
    OnLocalize();
}

void Localize::OnLocalize() {
    ui::Text* text = GetComponent<ui::Text>();
    if (!bound_ || text == nullptr || text->text != applied_) return;
    text->text = applied_ = Localisation::Translate(term);
    const std::string font = fontTerm.empty() ? std::string() : Localisation::Translate(fontTerm);
    // Translate returns the term itself when it finds no text, so a font equal to fontTerm means
    // that none is listed.
    text->font = font.empty() || font == fontTerm ? ownFont_ : font;
}

}  // namespace sdk
