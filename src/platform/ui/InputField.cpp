/*
 * Edits the UTF-8 string `text_`, with `caret_` and `anchor_` as byte offsets into it; the range
 * between them is the selection, and equal offsets mean none. Typing goes through Type and Accept,
 * deletion through Erase; both hand the new text to Assign, which stores it, refreshes the view
 * and raises onValueChanged, and then set the caret with MoveTo. OnSelect gives the focus, EndEdit
 * or OnDisable takes it away, and Update reads keys only in between. XOf and ByteAtScreenPoint
 * convert between offsets and positions.
 */
#include "ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "input/Input.h"
#include "ui/CloneRemap.h"
#include "ui/Graphic.h"
#include "ui/ScreenMapping.h"
#include "ui/Text.h"
#include "ui/Utf8.h"

namespace ui {

namespace {
bool IsAsciiLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsMasked(InputField::ContentType t) {
    return t == InputField::ContentType::Password || t == InputField::ContentType::Pin;
}
bool Has(const std::string& text, char c) { return text.find(c) != std::string::npos; }
constexpr std::string_view kEmailSigns = "!#$%&'*+-/=?^_`{|}~.";
constexpr float kBlinkPeriod = 1.0f;
}  // namespace

void InputField::SetText(const std::string& text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Assign(text, false); }

// Applies the length limit but not the content rules, which Accept enforces for typed characters
// alone. The caret goes to the end even if the text is unchanged, but no event is raised then, so
// a listener may set the same text again without looping.
void InputField::Assign(std::string text, bool notify) {
    if (characterLimit > 0 && utf8::CharacterCount(text) > static_cast<std::size_t>(characterLimit))
        text = utf8::Prefix(text, static_cast<std::size_t>(characterLimit));
    caret_ = anchor_ = text.size();
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

int InputField::caretPosition() const {
    return static_cast<int>(utf8::CharacterCount(std::string_view(text_).substr(0, caret_)));
}
int InputField::selectionAnchor() const {
    return static_cast<int>(utf8::CharacterCount(std::string_view(text_).substr(0, anchor_)));
}
std::size_t InputField::SelectionStart() const { return std::min(caret_, anchor_); }
std::size_t InputField::SelectionEnd() const { return std::max(caret_, anchor_); }
std::string InputField::selectedText() const { return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

void InputField::SetCaret(int characters, bool extendSelection) {
    MoveTo(utf8::ByteOffset(text_, static_cast<std::size_t>(std::max(0, characters))), extendSelection);
}

// The clamp matters after Assign, whose listeners may have shortened the text. Restarting the
// blink keeps the caret lit while it moves.
void InputField::MoveTo(std::size_t byte, bool extend) {
    caret_ = std::min(byte, text_.size());
    if (!extend) anchor_ = caret_;
    blinkStart_ = engine::Time::unscaledTime();
    PlaceCaret();
}

// `rest` is the text without the selection and `at` the byte where `c` would go, so a selected dot
// or @ does not count against a new one. Returns what to insert, perhaps in another case, or an
// empty string to refuse.
std::string InputField::Accept(const std::string& c, const std::string& rest, std::size_t at) const {
    unsigned char first = static_cast<unsigned char>(c[0]);
    if (first < 0x20 || first == 0x7F) return {};
    bool multibyte = first >= 0x80;
    char ch = c[0];
    char before = at == 0 ? '\0' : rest[at - 1];
    char after = at < rest.size() ? rest[at] : '\0';
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password: return c;
        case ContentType::IntegerNumber:
            return IsDigit(ch) || (ch == '-' && at == 0 && after != '-') ? c : "";
        case ContentType::DecimalNumber:
            return IsDigit(ch) || (ch == '-' && at == 0 && after != '-') || (ch == '.' && !Has(rest, '.')) ? c : "";
        case ContentType::Pin: return IsDigit(ch) ? c : "";
        case ContentType::Alphanumeric: return IsAsciiLetter(ch) || IsDigit(ch) ? c : "";
        // Typing mARY ANN gives Mary Ann. A space is refused at the start and beside another
        // space; an apostrophe must follow an ASCII letter and be the only one.
        case ContentType::Name: {
            bool wordStart = at == 0 || before == ' ';
            if (multibyte) return c;
            if (IsAsciiLetter(ch))
                return std::string(1, static_cast<char>(wordStart ? std::toupper(static_cast<unsigned char>(ch))
                                                                   : std::tolower(static_cast<unsigned char>(ch))));
            if (ch == ' ') return wordStart || after == ' ' ? "" : c;
            if (ch == '\'') return IsAsciiLetter(before) && !Has(rest, '\'') ? c : "";
            return {};
        }
        case ContentType::EmailAddress:
            if (IsAsciiLetter(ch) || IsDigit(ch) || (!multibyte && kEmailSigns.find(ch) != std::string_view::npos))
                return c;
            return ch == '@' && !Has(rest, '@') ? c : "";
    }
    return {};
}

void InputField::Type(const std::string& typed) {
    const std::size_t start = SelectionStart();
    std::string rest = text_;
    rest.erase(start, SelectionEnd() - start);
    // The selection does not count: with a limit of 4, typing x over the bc of abcd starts from ad
    // and gives axd, caret at byte 2. Nothing is stored before Accept agrees, so a refused
    // character leaves the selection in place.
    if (characterLimit > 0 && utf8::CharacterCount(rest) >= static_cast<std::size_t>(characterLimit)) return;
    const std::string accepted = Accept(typed, rest, start);
    if (accepted.empty()) return;
    rest.insert(start, accepted);
    Assign(std::move(rest), true);
    // Must come after Assign, which puts the caret at the end.
    MoveTo(start + accepted.size(), false);
}

void InputField::Erase(bool forward) {
    std::size_t start = SelectionStart(), end = SelectionEnd();
    // Without a selection the range grows by one whole character, so a multibyte one is not cut in
    // half.
    if (start == end) {
        if (forward)
            end = utf8::NextBoundary(text_, end);
        else
            start = utf8::PreviousBoundary(text_, start);
    }
    if (start == end) return;
    std::string rest = text_;
    rest.erase(start, end - start);
    Assign(std::move(rest), true);
    MoveTo(start, false);
}

void InputField::HandleKeys() {
    using input::Input;
    using input::KeyCode;
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const bool selection = caret_ != anchor_;
    // With bytes 2 to 5 selected, a plain Left goes to 2 and a plain Right to 5; neither steps a
    // character further.
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        MoveTo(selection && !shift ? SelectionStart() : utf8::PreviousBoundary(text_, caret_), shift);
    if (Input::GetKeyDown(KeyCode::RightArrow))
        MoveTo(selection && !shift ? SelectionEnd() : utf8::NextBoundary(text_, caret_), shift);
    if (Input::GetKeyDown(KeyCode::Home)) MoveTo(0, shift);
    if (Input::GetKeyDown(KeyCode::End)) MoveTo(text_.size(), shift);
    if (Input::GetKeyDown(KeyCode::Delete)) Erase(true);
}

void InputField::Update() {
    if (selectFrame_ >= 0 && selectFrame_ != engine::Time::frameCount()) selectFrame_ = -1;
    if (!focused_ || !IsInteractable()) {
        PlaceCaret();
        return;
    }
    bool ended = false;
    utf8::ForEachCharacter(input::Input::inputString(), [&](std::string_view character) {
        // Whatever follows a line break in the same frame is dropped, and HandleKeys is skipped as
        // well.
        if (ended) return;
        std::string c(character);
        if (c == "\n" || c == "\r")
            ended = true;
        else if (c == "\b")
            Erase(false);
        else
            Type(c);
    });
    if (!ended) HandleKeys();
    if (dragging_) {
        if (input::Input::GetMouseButton(0))
            MoveTo(ByteAtScreenPoint(input::Input::mousePosition()), true);
        else
            dragging_ = false;
    }
    // Return may arrive as a character, as a key or as both; the edit ends once either way.
    if (ended || input::Input::GetKeyDown(input::KeyCode::Return)) EndEdit();
    PlaceCaret();
}

bool InputField::OnPointerDown(const engine::PointerEvent& event) {
    // The press that selects the field leaves the caret at the end.
    if (focused_ && selectFrame_ != engine::Time::frameCount()) {
        MoveTo(ByteAtScreenPoint(event.position), false);
        dragging_ = true;
    }
    return true;
}

std::string InputField::Shown() const {
    return IsMasked(contentType) ? std::string(utf8::CharacterCount(text_), '*') : text_;
}

// Needs a textComponent, which the callers check. The result counts from the rectangle's centre:
// with x -100, width 200, text 50 wide, a fraction of 0.5 and a prefix of 20, left is -25 and the
// result -5.
float InputField::XOf(std::size_t byte) const {
    const engine::Rect r = textComponent->transform().rect();
    const std::string shown = Shown();
    // The mask has one star per character, not per byte: in éa, byte 2 comes after star 1.
    const std::size_t shownByte =
        IsMasked(contentType) ? utf8::CharacterCount(std::string_view(text_).substr(0, byte)) : byte;
    const float width = Text::Measure(shown, textComponent->font, textComponent->fontSize).x;
    const float prefix = Text::Measure(std::string_view(shown).substr(0, shownByte), textComponent->font,
                                       textComponent->fontSize)
                             .x;
    const float left = r.x + (r.width - width) * HorizontalFraction(textComponent->alignment);
    return left + prefix - (r.x + r.width / 2);
}

std::size_t InputField::ByteAtScreenPoint(engine::Vector2 screenPoint) const {
    if (textComponent == nullptr) return caret_;
    const engine::Vector2 canvas = ScreenMapping::ScreenToCanvas(screenPoint);
    const engine::Vector3 local = textComponent->transform().WorldMatrix().Inverse().Apply({canvas.x, canvas.y, 0});
    const engine::Rect r = textComponent->transform().rect();
    const float x = local.x - (r.x + r.width / 2);
    // Tries each character boundary. The strict comparison gives a tie to the earlier one: with
    // boundaries at 0, 10 and 20, a point at 15 picks 10. Each try measures the whole text again,
    // so the cost grows faster than the length.
    std::size_t best = 0;
    float bestDistance = std::fabs(XOf(0) - x);
    for (std::size_t byte = 0; byte < text_.size();) {
        byte = utf8::NextBoundary(text_, byte);
        if (const float distance = std::fabs(XOf(byte) - x); distance < bestDistance) {
            bestDistance = distance;
            best = byte;
        }
    }
    return best;
}

bool InputField::caretVisible() const {
    if (!focused_ || caret_ != anchor_) return false;
    // Lit for the first half second after a move, dark for the next.
    return std::fmod(engine::Time::unscaledTime() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::PlaceCaret() {
    const bool measurable = textComponent != nullptr;
    if (caret) {
        caret->SetEnabled(measurable && caretVisible());
        if (measurable && caret->isActiveAndEnabled()) caret->transform().anchoredPosition.x = XOf(caret_);
    }
    if (selectionHighlight) {
        const bool shown = measurable && focused_ && caret_ != anchor_;
        selectionHighlight->SetEnabled(shown);
        if (shown) {
            // Edges at 10 and 50 give centre 30 and width 40. The caret is hidden meanwhile, since
            // caretVisible wants an empty selection.
            const float from = XOf(SelectionStart()), to = XOf(SelectionEnd());
            selectionHighlight->transform().anchoredPosition.x = (from + to) / 2;
            selectionHighlight->transform().sizeDelta.x = to - from;
        }
    }
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event: a listener that selects another object comes back here through
    // OnDeselect and stops at the guard, so onEndEdit is raised once.
    focused_ = false;
    dragging_ = false;
    PlaceCaret();
    onEndEdit.Invoke(text_);
}

// A field that is not interactable still raises onSelect, but gets no focus.
void InputField::OnSelect() {
    focused_ = IsInteractable();
    selectFrame_ = engine::Time::frameCount();
    MoveTo(text_.size(), false);
    onSelect.Invoke(text_);
}

// An edit still open reports onEndEdit before onDeselect.
void InputField::OnDeselect() {
    EndEdit();
    onDeselect.Invoke(text_);
}

void InputField::OnEnable() { Refresh(); }
// Unlike EndEdit, drops the focus without raising onEndEdit.
void InputField::OnDisable() {
    focused_ = false;
    dragging_ = false;
    PlaceCaret();
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = Shown();
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

// Until this runs, a copy's pointers lead to the original's components, and typing in the copy
// would rewrite the original's text.
void InputField::RemapReferences(const engine::CloneMap& map) {
    RemapComponent(textComponent, map);
    RemapComponent(placeholder, map);
    RemapComponent(caret, map);
    RemapComponent(selectionHighlight, map);
}

}  // namespace ui
