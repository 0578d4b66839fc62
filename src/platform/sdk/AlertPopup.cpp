/*
 * Builds a modal alert from engine objects and sends every way of closing it through Answer: a
 * button, a press on the backdrop, a second Show or a call from outside. Answer takes the panel
 * down first and then calls the stored callback. panel_ decides whether an alert is open, so an
 * answer without one is ignored.
 */
#include "sdk/AlertPopup.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "sdk/OverlayParts.h"
#include "sdk/EventLog.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace sdk {
namespace {

constexpr float kCardWidth = 880;
constexpr float kCardHeight = 400;
const engine::Color kInk(0.13f, 0.13f, 0.15f, 1.0f);
const engine::Color kMessageInk(0.35f, 0.36f, 0.40f, 1.0f);
const engine::Color kAccent(0.0f, 0.47f, 0.84f, 1.0f);

ui::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text, int size,
                engine::Color colour, engine::Vector2 position, engine::Vector2 box, ui::TextAnchor alignment) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().anchoredPosition = position;
    object->transform().sizeDelta = box;
    auto* label = object->AddComponent<ui::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

// Works byte by byte, so in the default C locale only ASCII letters change and the bytes of other
// UTF-8 characters stay as they are. The cast to unsigned char is needed because toupper is
// undefined for negative values.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

AlertPopup::~AlertPopup() {
    if (engine::GameObject* root = root_.get()) engine::Destroy(root);
}

engine::GameObject* AlertPopup::Root() {
    if (!root_) root_ = OverlayParts::Root("AlertPopup", kSortingOrder);
    return root_.get();
}

void AlertPopup::Show(const std::string& title, const std::string& message, const AlertButtons& buttons,
                      std::function<void(const AlertAnswer&)> answer) {
    // The earlier alert must be answered before answer_ is overwritten below, or its callback
    // would be lost.
    Answer({});
    engine::GameObject* panel = OverlayParts::Box("Alert", Root(), engine::Color(0, 0, 0, 0.55f));
    panel->transform().StretchToParent();
    // The backdrop covers the screen and is itself a button, so a press beside the card dismisses
    // the alert.
    panel->AddComponent<ui::Button>()->onClick.AddListener([this] { Answer({}); });
    engine::GameObject* card = OverlayParts::Box("Card", panel, engine::Color::White());
    card->transform().sizeDelta = {kCardWidth, kCardHeight};
    card->AddComponent<ui::Button>();  // a press on the card is not a press beside it
    // 880 less 100 leaves 780 for text, 50 on each side when centred.
    const float textWidth = kCardWidth - 100;
    Label("Title", card, title, 54, kInk, {0, 125}, {textWidth, 80}, ui::TextAnchor::MiddleLeft);
    Label("Message", card, message, 40, kMessageInk, {0, 15}, {textWidth, 120}, ui::TextAnchor::UpperLeft);
    struct Slot {
        const char* value;
        // Refers into `buttons`, which outlives the loop.
        const std::string& label;
        float centre, width;
    };
    for (const Slot& slot : {Slot{"Neutral", buttons.neutral, -300, 240}, Slot{"Negative", buttons.negative, 50, 180},
                             Slot{"Positive", buttons.positive, 270, 300}}) {
        // The other buttons keep their places when one is left out.
        if (slot.label.empty()) continue;
        engine::GameObject* button = OverlayParts::Box(std::string(slot.value) + "Button", card, engine::Color(1, 1, 1, 1));
        button->transform().anchoredPosition = {slot.centre, -135};
        button->transform().sizeDelta = {slot.width, 100};
        Label("Text", button, Upper(slot.label), 40, kAccent, {}, {slot.width, 100}, ui::TextAnchor::MiddleCenter);
        // The label is copied into the listener, because the press comes after Show has returned.
        // The answer carries it as given, not in the upper case shown.
        button->AddComponent<ui::Button>()->onClick.AddListener(
            [this, value = std::string(slot.value), label = slot.label] { Answer({value, label}); });
    }
    panel_ = panel;
    answer_ = std::move(answer);
}

void AlertPopup::Answer(const AlertAnswer& answer) {
    engine::GameObject* panel = panel_.get();
    if (panel == nullptr) return;
    engine::Destroy(panel);
    panel_ = nullptr;
    EventLog::Write("android", "alert answer " + (answer.button.empty() ? std::string("dismissed") : answer.button));
    // answer_ is emptied and panel_ cleared before the call, so the callback can open another
    // alert without losing its answer. An empty callback is allowed.
    if (auto call = std::exchange(answer_, nullptr)) call(answer);
}

}  // namespace sdk
