/*
 * Builds the ad panel and the banner strips as engine objects under one root, which is made when
 * first needed. At most one panel exists, while strips are kept by key and can stand side by side
 * with it. Objects are held through weak handles and tested before use, so one that is already
 * gone counts as not shown.
 */
#include "sdk/AdOverlay.h"

#include "engine/GameObject.h"
#include "sdk/OverlayParts.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace sdk {
namespace {

const engine::Color kMarkColour(1.0f, 0.8f, 0.1f, 1.0f);

// The text fills its parent, so the parent's box sets its place and size. It takes no raycasts,
// which leaves presses to the button behind it.
ui::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text, int size,
                engine::Color colour) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().StretchToParent();
    auto* label = object->AddComponent<ui::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

void Place(engine::GameObject* object, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    auto& t = object->transform();
    // One point serves as both anchors and pivot, so sizeDelta is the full size and the position
    // is measured from that point. With {0.5, 0} and {0, 220} the close button's lower edge sits
    // 220 above the panel's bottom.
    t.anchorMin = t.anchorMax = t.pivot = anchor;
    t.anchoredPosition = position;
    t.sizeDelta = size;
}

}  // namespace

AdOverlay::~AdOverlay() {
    if (engine::GameObject* root = root_.get()) engine::Destroy(root);
}

engine::GameObject* AdOverlay::Root() {
    // Also makes a new root if the old one has been destroyed.
    if (!root_) root_ = OverlayParts::Root("AdOverlay", kSortingOrder);
    return root_.get();
}

void AdOverlay::ShowPanel(const std::string& title, const std::string& body, std::function<void()> onClose) {
    // A second call replaces the open panel without running the first one's onClose.
    HidePanel();
    engine::GameObject* panel = OverlayParts::Box("AdPanel", Root(), engine::Color(0.08f, 0.09f, 0.14f, 1.0f));
    panel->transform().StretchToParent();
    engine::GameObject* mark = OverlayParts::Box("Mark", panel, kMarkColour);
    Place(mark, {0.5f, 1.0f}, {0, -180}, {620, 90});
    Label("Text", mark, "TEST AD", 56, engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    engine::GameObject* titleBox = engine::GameObject::Create("Title", panel);
    Place(titleBox, {0.5f, 0.5f}, {0, 160}, {960, 200});
    Label("Text", titleBox, title, 72, engine::Color::White());
    engine::GameObject* bodyBox = engine::GameObject::Create("Body", panel);
    Place(bodyBox, {0.5f, 0.5f}, {0, -40}, {960, 160});
    Label("Text", bodyBox, body, 48, engine::Color(0.8f, 0.8f, 0.85f, 1.0f));
    engine::GameObject* close = OverlayParts::Box("CloseButton", panel, engine::Color(0.9f, 0.2f, 0.25f, 1.0f));
    Place(close, {0.5f, 0.0f}, {0, 220}, {480, 140});
    Label("Text", close, "CLOSE", 56, engine::Color::White());
    // The button only calls onClose; the panel stays up until the owner calls HidePanel.
    close->AddComponent<ui::Button>()->onClick.AddListener(std::move(onClose));
    panel_ = panel;
}

void AdOverlay::SetPanelBody(const std::string& body) {
    // The path relies on the names "Body" and "Text" given in ShowPanel. Without a panel the call
    // does nothing.
    if (engine::GameObject* panel = panel_.get()) panel->Find("Body/Text")->GetComponent<ui::Text>()->text = body;
}

void AdOverlay::HidePanel() {
    if (engine::GameObject* panel = panel_.get()) engine::Destroy(panel);
    // Cleared here so that panelShown() is false at once, whenever the engine removes the object.
    panel_ = nullptr;
}

void AdOverlay::ShowStrip(const std::string& key, StripPlace place, const std::string& label) {
    // A strip already up under this key keeps its old place and label; to change them, hide it
    // first.
    if (stripShown(key)) return;
    engine::GameObject* strip = OverlayParts::Box(key, Root(), engine::Color(0.15f, 0.17f, 0.24f, 1.0f));
    const bool top = place == StripPlace::Top;
    if (top)
        Place(strip, {0.5f, 1.0f}, {0, 0}, {1080, 170});
    else
        Place(strip, {0.5f, 0.5f}, {0, -122}, {300, 190});  // the exit popup's room above its buttons
    Label("Text", strip, "TEST AD  " + label, top ? 44 : 30, kMarkColour);
    strips_[key] = strip;
}

void AdOverlay::HideStrip(const std::string& key) {
    auto it = strips_.find(key);
    if (it == strips_.end()) return;
    if (engine::GameObject* strip = it->second.get()) engine::Destroy(strip);
    // The entry goes even when its object is already gone.
    strips_.erase(it);
}

bool AdOverlay::stripShown(const std::string& key) const {
    auto it = strips_.find(key);
    // An entry alone is not enough: its object must still exist, otherwise ShowStrip may build a
    // new one under the same key.
    return it != strips_.end() && it->second;
}

}  // namespace sdk
