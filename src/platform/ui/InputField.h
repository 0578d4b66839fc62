#pragma once
// A one-line text entry. A press selects it (EventSystem.h): onSelect runs and
// it takes the keyboard. While selected, each frame's typed text
// (input::Input::inputString()) is added at the end, character by character,
// each checked against the content type and the character limit ('\b' removes
// the last character). Return ('\n' or the Return key) ends the edit:
// onEndEdit runs and the keyboard is released, the field staying selected.
// Deselecting a field that is being edited ends the edit first (onEndEdit,
// then onDeselect, while it is still the selected object).
//
// onValueChanged runs on every change of the text, typed or set by SetText;
// SetTextWithoutNotify changes it silently. Text set from code is cut to the
// character limit but not checked against the content type.
//
// `textComponent` shows the text (masked with '*' for Password and Pin);
// `placeholder` is enabled while the text is empty. Texts are UTF-8; the limit
// counts characters, not bytes.

#include <string>

#include "ui/Event.h"
#include "ui/Selectable.h"

namespace ui {

class Graphic;
class Text;

class InputField : public Selectable {
public:
    enum class ContentType {
        Standard,       // any printable character
        IntegerNumber,  // digits, a leading '-'
        DecimalNumber,  // digits, one '.', a leading '-'
        Alphanumeric,   // ASCII letters and digits
        Name,           // letters and single spaces; each word capitalised
        EmailAddress,   // letters, digits, one '@' and the usual address signs
        Password,       // Standard, shown masked
        Pin,            // digits, shown masked
    };

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSelect;
    Event<const std::string&> onDeselect;

    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // Taking the keyboard (between selection and the end of the edit).
    bool isFocused() const { return focused_; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Assign(std::string text, bool notify);
    // `c` (one UTF-8 character) as it would be added, or empty when refused.
    std::string Accept(const std::string& c) const;
    void EndEdit();
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace ui
