#pragma once
// Binds the Text on its object to a term and a font term: the text shows the
// term's translation in the current language, in the language's font. Once
// code has written a text of its own into the Text, the binding leaves it
// alone until SetTerm binds it again.

#include <string>

#include "engine/Component.h"

namespace sdk {

class Localize : public engine::Component {
public:
    std::string term;
    std::string fontTerm = "Font";

    // Binds to `term` and shows its translation now.
    void SetTerm(const std::string& term);
    // Shows the translation of the current language.
    void OnLocalize();

    void OnEnable() override { OnLocalize(); }

private:
    std::string applied_;  // the text this binding last wrote
    std::string ownFont_;
    bool bound_ = false;
};

}  // namespace sdk
