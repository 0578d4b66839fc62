/*
 * Builds the overlay on the first Show, reuses it while it stands and drops it on Hide. The
 * message lives in the label's text component, which Show writes and message reads back.
 */
#include "match/state/Preloader.h"

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

void Preloader::Show(const std::string& msg) {
    if (!overlay_) {
        engine::GameObject* root = engine::GameObject::Create("Preloader");
        root->transform().StretchToParent();
        root->AddComponent<ui::Canvas>()->sortingOrder = kSortingOrder;
        auto* dim = root->AddComponent<ui::Image>();
        dim->color = engine::Color(0, 0, 0, 0.6f);
        dim->solidColor = true;
        // Show and message find the label again by this name, so all three places must agree.
        engine::GameObject* label = engine::GameObject::Create("Message", root);
        label->transform().StretchToParent();
        auto* text = label->AddComponent<ui::Text>();
        text->fontSize = 56;
        text->color = engine::Color::White();
        text->alignment = ui::TextAnchor::MiddleCenter;
        text->raycastTarget = false;
        engine::DontDestroyOnLoad(root);
        overlay_ = root;
    }
    overlay_->Find("Message")->GetComponent<ui::Text>()->text = msg;
}

void Preloader::Hide() {
    if (engine::GameObject* root = overlay_.get()) engine::Destroy(root);
    // Cleared at once, so shown() turns false and a following Show builds a new overlay, whenever
    // the old object really goes.
    overlay_ = nullptr;
}

std::string Preloader::message() const {
    return overlay_ ? overlay_->Find("Message")->GetComponent<ui::Text>()->text : std::string();
}
