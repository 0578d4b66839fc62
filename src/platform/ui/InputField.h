#pragma once
// A one-line text entry. A press selects it (EventSystem.h): onSelect runs and
// it takes the keyboard, with the caret after the last character. While it
// is focused:
//  - each frame's typed text (input::Input::inputString()) is inserted at the
//    caret, replacing the selection, character by character, each checked
//    against the content type and the character limit; '\b' removes the
//    selection or the character before the caret;
//  - Delete removes the selection or the character after the caret; Left and
//    Right move the caret by one character, Home and End to either end; with
//    a Shift key held they extend the selection from where it began, without
//    one they first drop a selection;
//  - a press on the field puts the caret at the nearest character boundary,
//    and dragging with the press held selects from there;
//  - Return ('\n' or the Return key) ends the edit: onEndEdit runs and the
//    keyboard is released, the field staying selected.
// Deselecting a field that is being edited ends the edit first (onEndEdit,
// then onDeselect, while it is still the selected object). Editing goes by
// UTF-8 code points; the limit counts code points, not bytes.
//
// onValueChanged runs on every change of the text, typed or set by SetText;
// SetTextWithoutNotify changes it silently. Text set from code is cut to the
// character limit but not checked against the content type, and puts the
// caret at its end.
//
// `textComponent` shows the text (masked with '*' for Password and Pin);
// `placeholder` is enabled while the text is empty. `caret` and
// `selectionHighlight` are graphics under the text object, anchored at its
// centre: the field places the caret at the insertion point, blinking (half
// a second on, half off, on unscaled time, steady again after each change)
// while focused without a selection, and stretches the highlight over the
// selected characters.

#include <cstddef>
#include <string>

#include "engine/Math.h"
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
    Graphic* caret = nullptr;
    Graphic* selectionHighlight = nullptr;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // Taking the keyboard (between selection and the end of the edit).
    bool isFocused() const { return focused_; }

    // In characters from the start; the selection runs between the anchor
    // and the caret.
    int caretPosition() const;
    int selectionAnchor() const;
    std::string selectedText() const;
    // Moves the caret to `characters` (clamped to the text), extending the
    // selection or dropping it.
    void SetCaret(int characters, bool extendSelection = false);
    // Whether the caret shows this frame.
    bool caretVisible() const;

    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool OnPointerDown(const engine::PointerEvent& event) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Assign(std::string text, bool notify);
    // Replaces the selection with `typed` (one UTF-8 character) when the
    // content type and the limit allow it.
    void Type(const std::string& typed);
    // Removes the selection, else the character before (or after) the caret.
    void Erase(bool forward);
    void MoveTo(std::size_t byte, bool extend);
    void HandleKeys();
    // `c` as it would be inserted into `rest` at byte `at`, or empty when
    // refused.
    std::string Accept(const std::string& c, const std::string& rest, std::size_t at) const;
    // The character boundary nearest to a screen point.
    std::size_t ByteAtScreenPoint(engine::Vector2 screenPoint) const;
    // The x of the boundary at `byte`, from the text object's centre.
    float XOf(std::size_t byte) const;
    std::string Shown() const;
    std::size_t SelectionStart() const;
    std::size_t SelectionEnd() const;
    void EndEdit();
    void Refresh();
    void PlaceCaret();

    std::string text_;
    bool focused_ = false;
    std::size_t caret_ = 0, anchor_ = 0;  // byte offsets on character boundaries
    float blinkStart_ = 0;
    bool dragging_ = false;
    int selectFrame_ = -1;
};

}  // namespace ui
