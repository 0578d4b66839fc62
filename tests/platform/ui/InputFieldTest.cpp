/*
 * Drives a text field through simulated taps, keys and typed text, and checks its text, label,
 * caret and events. The fixture builds one field and a button to take the selection away;
 * listeners write to a shared log, which the tests compare as ordered strings. Input goes in
 * through the base fixture's frame step, so a result is read after the frame that carried the
 * input. The derived caret fixture adds a caret and a highlight image, and turns character
 * positions into screen points for presses and drags.
 */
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
        // The label and the placeholder lie over the field's own image, so they are taken out of
        // hit testing and a tap lands on the field.
        field->textComponent->raycastTarget = field->placeholder->raycastTarget = false;
        // Builds a listener that logs the event, the text it was given and the object selected at
        // that moment. With empty text the entry has two spaces, as in "select  @txtPlayer1". The
        // recorded name shows whether an event fired before or after the selection moved.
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
    // Puts the whole string into a single frame. The field still takes it one character at a time,
    // so "ab" gives two change events, "a" and "ab".
    void Type(const std::string& text) {
        Step([&] { input.TypeText(text); });
    }
    // Picks the change entries out of the mixed log in order. The search starts and ends at
    // position 0, so it tests for a prefix, and 7 is the length of "change " with its space.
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
    // The fixture leaves change events unlogged, so a test that calls changes() has to add this
    // listener first.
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
    // From "ab", the backspace reports "a" and the following "c" reports "ac", though both came in
    // one frame.
    EXPECT_EQ(changes(), (std::vector<std::string>{"a", "ab", "a", "ac"}));

    Type("d\nignored");  // return ends the edit; the rest is not taken
    EXPECT_EQ(field->text(), "acd");
    EXPECT_FALSE(field->isFocused());
    // Ending the edit and losing the selection are separate: after return the field is no longer
    // focused but is still the selected object, and typing has no effect.
    EXPECT_EQ(events().currentSelectedGameObject(), &field->gameObject());
    Type("x");
    EXPECT_EQ(field->text(), "acd");

    Tap(field->gameObject());  // already selected: no new select
    Tap(*GameObject::FindInScenes("Other"));
    // This local hides the events() helper for the rest of the test, so the event system has to be
    // queried above this point.
    std::vector<std::string> events(log.begin(), log.end());
    std::erase_if(events, [](const std::string& l) { return l.rfind("change ", 0) == 0; });
    // One end entry is expected although the field was tapped again after its edit ended. Both end
    // and deselect still name the field as selected, so they must fire before the selection passes
    // to the button.
    EXPECT_EQ(events, (std::vector<std::string>{"select  @txtPlayer1", "end acd @txtPlayer1", "deselect acd @txtPlayer1"}));
}

TEST_F(InputFieldTest, DeselectWhileEditingEndsTheEditFirst) {
    Tap(field->gameObject());
    Type("Ann");
    Step([&] { input.PressKey(input::KeyCode::Escape); });
    // Called outside a frame, and the log is read straight after it, so deselect has to be raised
    // within the call. The logged "Ann" also shows that Escape keeps what was typed.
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
        // Counted in characters; 0 means no limit.
        int limit;
        std::string typed;
        std::string text;
        std::string shown;
    };
    // Characters that do not fit are dropped one by one and the rest goes on. For the integer
    // "-12a-3.4" the first minus stays, while the letter, the second minus and the point go,
    // leaving "-1234". The name case also changes letter case and drops the leading space, the
    // doubled space and the second apostrophe.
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
    // One tap serves the whole table: nothing typed below contains a return, so the field stays
    // focused from case to case.
    Tap(field->gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetText("");
        Type(c.typed);
        EXPECT_EQ(field->text(), c.text);
        // The label differs from the text for Password and Pin, which show one asterisk per
        // character; text() keeps the real characters.
        EXPECT_EQ(field->textComponent->text, c.shown);
    }
}

TEST_F(InputFieldTest, TextFromCodeIsCutToTheLimitAndNotifiesUnlessAskedNot) {
    field->onValueChanged.AddListener([this](const std::string& t) { log.push_back("change " + t); });
    field->characterLimit = 8;
    // Nine characters against a limit of 8: the text is cut first, so the listener hears
    // "12345678" and not what was passed in. The field needs no focus for this.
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
    // Selecting by code gets past the tap's check, so this proves that typing itself is refused
    // while the field is not interactable.
    events().SetSelectedGameObject(&field->gameObject());  // selected by code, still unusable
    Type("abc");
    EXPECT_EQ(field->text(), "");
}

// A field holding "h\xC3\xA9llo" (five characters, six bytes), focused, its
// caret put by each case before its keys and text.
TEST_F(InputFieldTest, EditsAtTheCaretByCodePoint) {
    using input::KeyCode;
    struct Case {
        const char* what;
        // Counted in characters, not bytes: caret 2 stands after the accented letter, which is
        // byte 3.
        int caret;
        std::vector<KeyCode> keys;  // pressed in turn, Shift held for those after Shift
        std::string typed;
        int limit;
        std::string text;
        int caretAfter;
        std::string selected;
    };
    const KeyCode shift = KeyCode::LeftShift;
    // In the replacing case the caret starts at 5, two shifted lefts select "lo" and leave it at
    // 3, and "p" takes their place, so it ends at 4. In the last case the text is full at 5, but
    // the two selected letters go first, so "x" fits and four characters remain.
    const Case cases[] = {
        {"insert inside", 1, {}, "X", 0, "hX\xC3\xA9llo", 2, ""},
        {"backspace takes the whole accented letter", 2, {}, "\b", 0, "hllo", 1, ""},
        {"delete takes the letter after", 1, {KeyCode::Delete}, "", 0, "hllo", 1, ""},
        {"home", 3, {KeyCode::Home}, "A", 0, "Ah\xC3\xA9llo", 1, ""},
        {"end", 0, {KeyCode::End}, "Z", 0, "h\xC3\xA9lloZ", 6, ""},
        {"left twice over the accent", 3, {KeyCode::LeftArrow, KeyCode::LeftArrow}, "", 0, "h\xC3\xA9llo", 1, ""},
        {"right stops at the end", 5, {KeyCode::RightArrow}, "", 0, "h\xC3\xA9llo", 5, ""},
        {"shift and left select", 5, {shift, KeyCode::LeftArrow, KeyCode::LeftArrow}, "", 0, "h\xC3\xA9llo", 3, "lo"},
        {"typing replaces the selection", 5, {shift, KeyCode::LeftArrow, KeyCode::LeftArrow}, "p", 0, "h\xC3\xA9lp", 4,
         ""},
        {"backspace removes the selection", 0, {shift, KeyCode::End}, "\b", 0, "", 0, ""},
        {"shift and right select", 1, {shift, KeyCode::RightArrow, KeyCode::RightArrow}, "", 0,
         "h\xC3\xA9llo", 3, "\xC3\xA9l"},
        {"full at the limit", 2, {}, "x", 5, "h\xC3\xA9llo", 2, ""},
        {"a selection makes room under the limit", 2, {shift, KeyCode::RightArrow, KeyCode::RightArrow}, "x", 5,
         "h\xC3\xA9xo", 3, ""},
    };
    Tap(field->gameObject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->characterLimit = c.limit;
        field->SetText("h\xC3\xA9llo");
        // Comes after the text is set, so that the case starts from a known caret whatever setting
        // the text did to it.
        field->SetCaret(c.caret);
        bool held = false;
        for (KeyCode key : c.keys) {
            if (key == shift) {
                held = true;
                // Shift goes down without coming up, so it stays held over the frames of the keys
                // that follow.
                Step([&] { input.KeyDown(shift); });
                continue;
            }
            Step([&] { input.PressKey(key); });
        }
        if (!c.typed.empty()) Type(c.typed);
        // Released after the typing; a Shift left down would turn the next case's arrow keys into
        // selecting ones.
        if (held) Step([&] { input.KeyUp(shift); });
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->caretPosition(), c.caretAfter);
        EXPECT_EQ(field->selectedText(), c.selected);
    }
    // Without Shift, Left from a selection goes to its start.
    field->SetText("h\xC3\xA9llo");
    field->SetCaret(1);
    // The second argument extends a selection from the caret at 1 to 3. A plain step left from 3
    // would give 2, so the expected 1 tells the two behaviours apart.
    field->SetCaret(3, true);
    Step([&] { input.PressKey(KeyCode::LeftArrow); });
    EXPECT_EQ(field->caretPosition(), 1);
    EXPECT_EQ(field->selectedText(), "");
}

// Characters 20 units wide (the estimate at size 36, no fonts) in a field
// whose text starts at its left edge.
class CaretFieldTest : public InputFieldTest {
protected:
    // Runs after the base constructor, which has made the field. The text is 400 wide, so its left
    // edge is at -200 from its centre, the origin for the positions below. Caret and highlight are
    // children of the text and ignore hits, so that presses reach the field.
    CaretFieldTest() {
        field->textComponent->transform().sizeDelta = {400, 80};
        field->textComponent->fontSize = 36;
        field->textComponent->alignment = ui::TextAnchor::MiddleLeft;
        GameObject& text = field->textComponent->gameObject();
        field->caret = Box("Caret", &text, {}, {4, 50})->AddComponent<ui::Image>();
        field->selectionHighlight = Box("Selection", &text, {}, {0, 50})->AddComponent<ui::Image>();
        field->caret->raycastTarget = field->selectionHighlight->raycastTarget = false;
    }
    // The screen point over the boundary before character `n`, nudged right.
    engine::Vector2 PointAt(int n) const {
        // The nudge of 0.3 of a character stays below one half, so the nearest boundary is still
        // `n`: for 1 the point lies 1.3 characters from the left edge. Canvas units are added to a
        // screen point, which needs both to have the same scale.
        const float width = ui::Text::Estimate("a", 36).x;
        return ui::EventSystem::ScreenPointOf(field->textComponent->gameObject()) +
               engine::Vector2{-200 + width * n + width * 0.3f, 0};
    }
    float CaretX() const { return field->caret->transform().anchoredPosition.x; }
};

TEST_F(CaretFieldTest, TheCaretBlinksAtTheInsertionPointAndAPressOrADragPlacesIt) {
    field->SetText("Ann");
    Tap(field->gameObject());  // a name that is kept: the caret after it
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_TRUE(field->caret->enabled());
    const float width = ui::Text::Estimate("a", 36).x;
    EXPECT_NEAR(CaretX(), -200 + 3 * width, 0.01f);
    // Thirty frames stand for the half second named below, which takes a frame as a sixtieth of a
    // second.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_FALSE(field->caret->enabled()) << "half a second later, off";
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_TRUE(field->caret->enabled()) << "and on again";
    for (int i = 0; i < 20; ++i) Step();
    Type("e");
    EXPECT_TRUE(field->caret->enabled()) << "steady after a change";
    EXPECT_NEAR(CaretX(), -200 + 4 * width, 0.01f);

    TapAt(PointAt(1));
    EXPECT_EQ(field->caretPosition(), 1);
    // A drag from before character 1 to before character 3 selects "nn".
    Step([&] { input.MouseDown(0, PointAt(1)); });
    // Press, move and release each get a frame of their own, so the field sees the press at 1
    // before the pointer is at 3.
    Step([&] { input.MouseMove(PointAt(3)); });
    Step([&] { input.MouseUp(0, PointAt(3)); });
    Step();
    EXPECT_EQ(field->selectedText(), "nn");
    // A selection replaces the caret: the highlight is shown, as wide as the two selected
    // characters, and the caret is hidden.
    EXPECT_FALSE(field->caret->enabled());
    EXPECT_TRUE(field->selectionHighlight->enabled());
    EXPECT_NEAR(field->selectionHighlight->transform().sizeDelta.x, 2 * width, 0.01f);
    // Return ends the edit, which has to hide the highlight as well as the caret.
    Type("\n");
    EXPECT_FALSE(field->caret->enabled());
    EXPECT_FALSE(field->selectionHighlight->enabled());
}

}  // namespace
