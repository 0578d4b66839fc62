#include "ui/InputField.h"

#include <string>
#include <vector>

#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;
using Field = ui::InputField;

namespace {

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        GameObject* o = Box("txtPlayer1", nullptr, {0, 300}, {400, 80});
        o->AddComponent<ui::Image>();
        field = o->AddComponent<Field>();
        field->textComponent = Box("Text", o)->AddComponent<ui::Text>();
        field->placeholder = Box("Placeholder", o)->AddComponent<ui::Text>();
        field->textComponent->raycastTarget = field->placeholder->raycastTarget = false;
        auto note = [this](const char* what) {
            return [this, what](const std::string& text) {
                std::string selected = events().currentSelectedGameObject() ? events().currentSelectedGameObject()->name() : "-";
                log.push_back(std::string(what) + " " + text + " @" + selected);
            };
        };
        field->onSelect.AddListener(note("select"));
        field->onDeselect.AddListener(note("deselect"));
        field->onEndEdit.AddListener(note("end"));
        GameObject* other = Box("Other", nullptr, {0, -300});
        other->AddComponent<ui::Image>();
        other->AddComponent<ui::Button>();
    }
    ui::EventSystem& events() { return world.Service<ui::EventSystem>(); }
    void Type(const std::string& text) {
        Step([&] { input.TypeText(text); });
    }
    std::vector<std::string> changes() {
        std::vector<std::string> out;
        for (auto& l : log)
            if (l.rfind("change ", 0) == 0) out.push_back(l.substr(7));
        return out;
    }

    Field* field;
    std::vector<std::string> log;
};

TEST_F(InputFieldTest, TypingWhileSelectedWithEventsInOrder) {
    field->onValueChanged.AddListener([this](const std::string& t) { log.push_back("change " + t); });
    Type("ignored");  // not selected yet
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());

    Tap(field->gameObject());
    EXPECT_TRUE(field->isFocused());
    Type("ab");
    Type("\bc");
    EXPECT_EQ(field->text(), "ac");
    EXPECT_EQ(field->textComponent->text, "ac");
    EXPECT_FALSE(field->placeholder->enabled());
    EXPECT_EQ(changes(), (std::vector<std::string>{"a", "ab", "a", "ac"}));

    Type("d\nignored");  // return ends the edit; the rest is not taken
    EXPECT_EQ(field->text(), "acd");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events().currentSelectedGameObject(), &field->gameObject());
    Type("x");
    EXPECT_EQ(field->text(), "acd");

    Tap(field->gameObject());  // already selected: no new select
    Tap(*GameObject::FindInScenes("Other"));
    std::vector<std::string> events(log.begin(), log.end());
    std::erase_if(events, [](const std::string& l) { return l.rfind("change ", 0) == 0; });
    EXPECT_EQ(events, (std::vector<std::string>{"select  @txtPlayer1", "end acd @txtPlayer1", "deselect acd @txtPlayer1"}));
}

TEST_F(InputFieldTest, DeselectWhileEditingEndsTheEditFirst) {
    Tap(field->gameObject());
    Type("Ann");
    Step([&] { input.PressKey(input::KeyCode::Escape); });
    events().SetSelectedGameObject(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"select  @txtPlayer1", "end Ann @txtPlayer1", "deselect Ann @txtPlayer1"}));
}

TEST_F(InputFieldTest, ReturnKeyEndsTheEdit) {
    Tap(field->gameObject());
    Step([&] { input.PressKey(input::KeyCode::Return); });
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log.back(), "end  @txtPlayer1");
}

TEST_F(InputFieldTest, CharacterLimitAndContentTypes) {
    struct Case {
        Field::ContentType type;
        int limit;
        std::string typed;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {Field::ContentType::Standard, 8, "1234567890", "12345678", "12345678"},
        {Field::ContentType::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l", "h\xC3\xA9l"},  // characters, not bytes
        {Field::ContentType::Standard, 0, "a\tb", "ab", "ab"},
        {Field::ContentType::IntegerNumber, 0, "-12a-3.4", "-1234", "-1234"},
        {Field::ContentType::DecimalNumber, 0, "1.2.3", "1.23", "1.23"},
        {Field::ContentType::Alphanumeric, 0, "ab 1_c!", "ab1c", "ab1c"},
        {Field::ContentType::Name, 0, " jOHN  o'neil'x", "John O'neilx", "John O'neilx"},
        {Field::ContentType::EmailAddress, 0, "a b@c@d.e", "ab@cd.e", "ab@cd.e"},
        {Field::ContentType::Password, 0, "s3cret", "s3cret", "******"},
        {Field::ContentType::Pin, 4, "12a345", "1234", "****"},
    };
    Tap(field->gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetText("");
        Type(c.typed);
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->textComponent->text, c.shown);
    }
}

TEST_F(InputFieldTest, TextFromCodeIsCutToTheLimitAndNotifiesUnlessAskedNot) {
    field->onValueChanged.AddListener([this](const std::string& t) { log.push_back("change " + t); });
    field->characterLimit = 8;
    field->SetText("123456789");
    EXPECT_EQ(field->text(), "12345678");
    field->SetTextWithoutNotify("42");
    EXPECT_EQ(field->textComponent->text, "42");
    EXPECT_EQ(changes(), (std::vector<std::string>{"12345678"}));
}

TEST_F(InputFieldTest, FieldThatCannotBeUsedTakesNoText) {
    field->interactable = false;
    Tap(field->gameObject());
    EXPECT_NE(events().currentSelectedGameObject(), &field->gameObject());
    events().SetSelectedGameObject(&field->gameObject());  // selected by code, still unusable
    Type("abc");
    EXPECT_EQ(field->text(), "");
}

}  // namespace
