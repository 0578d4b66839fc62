/*
 * Buttons, labels, layers and popups all start from Make, which creates a named child and places
 * it, and then add their components to the result. Popup goes one step further and combines a
 * layer, a picture and a label. Nothing is remembered between calls: each builder returns the
 * object or component it made, already placed under its parent where it takes one.
 */
#include "scenes/SceneKit.h"

#include <utility>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "frontend/ButtonController.h"
#include "match/state/AudioController.h"
#include "match/state/EscapeEvent.h"
#include "sdk/Localisation.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace scenes {

engine::GameObject* SceneKit::Make(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                   engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().anchoredPosition = position;
    object->transform().sizeDelta = size;
    return object;
}

engine::GameObject* SceneKit::Canvas() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->transform().StretchToParent();
    return canvas;
}

ui::Image* SceneKit::Fill(engine::GameObject* object, engine::Color color) {
    auto* image = object->AddComponent<ui::Image>();
    image->color = color;
    image->solidColor = true;
    return image;
}

ui::Image* SceneKit::Picture(engine::GameObject* object, const std::string& sprite, engine::Color tint) {
    auto* image = object->AddComponent<ui::Image>();
    image->color = tint;
    image->sprite = art::Sprites::Get(sprite);
    // The image type changes only when the sprite was found and has a border; otherwise the image
    // keeps its default type.
    if (image->sprite && !image->sprite->border().empty()) image->type = ui::Image::Type::Sliced;
    return image;
}

ui::Text* SceneKit::Label(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                          engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    auto* label = Make(name, parent, position, size)->AddComponent<ui::Text>();
    label->text = text;
    label->color = color;
    label->fontSize = fontSize;
    label->alignment = ui::TextAnchor::MiddleCenter;
    // Texts let presses through, so a label on a button does not take the press meant for the
    // button.
    label->raycastTarget = false;
    // The text serves as its own term, so it has to be set before this call.
    sdk::Localisation::BindByTerm(*label);
    return label;
}

engine::GameObject* SceneKit::Button(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                     engine::Vector2 size, const std::string& sprite, const std::string& label,
                                     std::function<void()> onClick) {
    engine::GameObject* object = Make(name, parent, position, size);
    Picture(object, sprite);
    auto* button = object->AddComponent<ui::Button>();
    // An empty action adds no listener, which leaves the caller free to attach one later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // The font size is 0.4 of the button's height, cut to a whole number: a height of 96 gives
    // 38.4, so 38.
    if (!label.empty()) Label(object, "Label", label, static_cast<int>(size.y * 0.4f), {}, size);
    return object;
}

engine::GameObject* SceneKit::Layer(const std::string& name, engine::GameObject* parent, bool dim) {
    engine::GameObject* layer = Make(name, parent);
    layer->transform().StretchToParent();
    // The undimmed layer still gets an image, in a clear colour, because the image is what catches
    // the presses.
    Fill(layer, dim ? engine::Color(0, 0, 0, 0.6f) : engine::Color::Clear());
    return layer;
}

engine::GameObject* SceneKit::Controllers(engine::GameObject* canvas) {
    engine::GameObject* controllers = Make("Controllers", canvas);
    controllers->AddComponent<ButtonController>();
    controllers->AddComponent<AudioController>()->UseCatalogueClips();
    controllers->AddComponent<EscapeEvent>();
    return controllers;
}

void SceneKit::Pin(engine::GameObject* object, engine::Vector2 corner) {
    constexpr engine::Vector2 kLayout{1080, 1920};
    engine::RectTransform& t = object->transform();
    // Turns an offset from the centre into one from the corner. With corner {0, 1}, an object at
    // {-400, 800} has {-540, 960} subtracted and ends at {140, -160}. The position must still be
    // relative to the centre, so pinning the same object twice would shift it twice.
    t.anchoredPosition = t.anchoredPosition - (corner - engine::Vector2{0.5f, 0.5f}).Scale(kLayout);
    t.anchorMin = t.anchorMax = corner;
}

engine::GameObject* SceneKit::Popup(const std::string& name, engine::GameObject* parent, engine::Vector2 frameSize,
                                    const std::string& title, const std::string& frameName) {
    engine::GameObject* popup = Layer(name, parent, true);
    engine::GameObject* frame = Make(frameName, popup, {}, frameSize);
    Picture(frame, "Panel");
    // The title follows the frame's size: a frame of 860 by 760 puts it at y 290 with a width of
    // 800.
    Label(frame, "Title", title, 56, {0, frameSize.y / 2 - 90}, {frameSize.x - 60, 90}, kInk);
    return popup;
}

}  // namespace scenes
