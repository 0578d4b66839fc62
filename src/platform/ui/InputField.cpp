#include "ui/InputField.h"

#include <cctype>
#include <utility>

#include "engine/GameObject.h"
#include "input/Input.h"
#include "ui/CloneRemap.h"
#include "ui/Graphic.h"
#include "ui/Text.h"
#include "ui/Utf8.h"

namespace ui {

namespace {
bool IsAsciiLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsMasked(InputField::ContentType t) {
    return t == InputField::ContentType::Password || t == InputField::ContentType::Pin;
}
constexpr std::string_view kEmailSigns = "!#$%&'*+-/=?^_`{|}~.";
}  // namespace

void InputField::SetText(const std::string& text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Assign(text, false); }

void InputField::Assign(std::string text, bool notify) {
    if (characterLimit > 0 && utf8::CharacterCount(text) > static_cast<std::size_t>(characterLimit))
        text = utf8::Prefix(text, static_cast<std::size_t>(characterLimit));
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::Accept(const std::string& c) const {
    unsigned char first = static_cast<unsigned char>(c[0]);
    if (first < 0x20 || first == 0x7F) return {};
    bool multibyte = first >= 0x80;
    char ch = c[0];
    char last = text_.empty() ? '\0' : text_.back();
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password: return c;
        case ContentType::IntegerNumber:
            return IsDigit(ch) || (ch == '-' && text_.empty()) ? c : "";
        case ContentType::DecimalNumber:
            return IsDigit(ch) || (ch == '-' && text_.empty()) ||
                           (ch == '.' && text_.find('.') == std::string::npos)
                       ? c
                       : "";
        case ContentType::Pin: return IsDigit(ch) ? c : "";
        case ContentType::Alphanumeric: return IsAsciiLetter(ch) || IsDigit(ch) ? c : "";
        case ContentType::Name: {
            bool wordStart = text_.empty() || last == ' ';
            if (multibyte) return c;
            if (IsAsciiLetter(ch))
                return std::string(1, static_cast<char>(wordStart ? std::toupper(static_cast<unsigned char>(ch))
                                                                   : std::tolower(static_cast<unsigned char>(ch))));
            if (ch == ' ') return wordStart ? "" : c;
            if (ch == '\'') return IsAsciiLetter(last) && text_.find('\'') == std::string::npos ? c : "";
            return {};
        }
        case ContentType::EmailAddress:
            if (IsAsciiLetter(ch) || IsDigit(ch) || (!multibyte && kEmailSigns.find(ch) != std::string_view::npos))
                return c;
            return ch == '@' && text_.find('@') == std::string::npos ? c : "";
    }
    return {};
}

void InputField::Update() {
    if (!focused_ || !IsInteractable()) return;
    bool ended = false;
    utf8::ForEachCharacter(input::Input::inputString(), [&](std::string_view character) {
        if (ended) return;
        std::string c(character);
        if (c == "\n" || c == "\r") {
            ended = true;
        } else if (c == "\b") {
            std::string shorter = text_;
            utf8::DropLastCharacter(shorter);
            Assign(shorter, true);
        } else if (characterLimit <= 0 || utf8::CharacterCount(text_) < static_cast<std::size_t>(characterLimit)) {
            if (std::string accepted = Accept(c); !accepted.empty()) Assign(text_ + accepted, true);
        }
    });
    if (ended || input::Input::GetKeyDown(input::KeyCode::Return)) EndEdit();
}

void InputField::EndEdit() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
    focused_ = IsInteractable();
    onSelect.Invoke(text_);
}

void InputField::OnDeselect() {
    EndEdit();
    onDeselect.Invoke(text_);
}

void InputField::OnEnable() { Refresh(); }
void InputField::OnDisable() { focused_ = false; }

void InputField::Refresh() {
    if (textComponent)
        textComponent->text = IsMasked(contentType) ? std::string(utf8::CharacterCount(text_), '*') : text_;
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::RemapReferences(const engine::CloneMap& map) {
    RemapComponent(textComponent, map);
    RemapComponent(placeholder, map);
}

}  // namespace ui
