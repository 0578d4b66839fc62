/*
 * Builds panels from two pieces: a root object with its own canvas, which outlives scene loads,
 * and solid-colour image boxes made under the parent the caller names, so a panel is a root with
 * boxes below it.
 */
#include "sdk/OverlayParts.h"

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

namespace sdk {

engine::GameObject* OverlayParts::Root(const std::string& name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform().StretchToParent();
    root->AddComponent<ui::Canvas>()->sortingOrder = sortingOrder;
    engine::DontDestroyOnLoad(root);
    return root;
}

engine::GameObject* OverlayParts::Box(const std::string& name, engine::GameObject* parent, engine::Color colour) {
    engine::GameObject* box = engine::GameObject::Create(name, parent);
    auto* image = box->AddComponent<ui::Image>();
    image->color = colour;
    image->solidColor = true;
    return box;
}

}  // namespace sdk
