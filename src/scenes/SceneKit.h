#pragma once
// Small builders for the menu scenes: positioned objects, images from the art
// catalogue or plain colours, texts, buttons with a click action, and
// full-screen layers. Positions are canvas units from the parent's centre.

#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace scenes {

class SceneKit {
public:
    // The colour of texts on the light panels.
    static constexpr engine::Color kInk{0.16f, 0.18f, 0.28f, 1};

    static engine::GameObject* Make(const std::string& name, engine::GameObject* parent, engine::Vector2 position = {},
                                    engine::Vector2 size = {100, 100});
    // The canvas root of a scene, stretched to the screen.
    static engine::GameObject* Canvas();
    // A plain colour, meant without a sprite.
    static ui::Image* Fill(engine::GameObject* object, engine::Color color);
    // A catalogue sprite, tinted by `tint`; a sprite with a border is
    // sliced, so panels and pills keep their corners at any size.
    static ui::Image* Picture(engine::GameObject* object, const std::string& sprite,
                              engine::Color tint = engine::Color::White());
    // A text that the terms know is bound to itself as term, so it follows
    // the language.
    static ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                           engine::Vector2 position = {}, engine::Vector2 size = {900, 80},
                           engine::Color color = engine::Color::White());
    // A button drawn with `sprite` and a centred label ("" for none).
    static engine::GameObject* Button(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                      engine::Vector2 size, const std::string& sprite, const std::string& label,
                                      std::function<void()> onClick);
    // A full-screen layer that takes every press under it (a dimmed backdrop
    // when `dim`).
    static engine::GameObject* Layer(const std::string& name, engine::GameObject* parent, bool dim);
    // The object of a menu scene's dispatchers: the button dispatcher, the
    // sound-effect player and the back-key watcher.
    static engine::GameObject* Controllers(engine::GameObject* canvas);
    // Anchors `object`, a child of the canvas, to the screen's `corner` ({0, 1}
    // is the top left) where the 1080 x 1920 layout puts it, so that on a wider
    // or taller screen it keeps its distance to that corner.
    static void Pin(engine::GameObject* object, engine::Vector2 corner);
    // A popup: a dimmed layer with a panel "Frame" in its middle.
    static engine::GameObject* Popup(const std::string& name, engine::GameObject* parent, engine::Vector2 frameSize,
                                     const std::string& title, const std::string& frameName = "Frame");
};

}  // namespace scenes
