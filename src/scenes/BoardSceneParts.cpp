/*
 * Small builders on top of SceneKit that the parts of the board scene share. They return the new
 * object so that the caller can move it or add to it; a button does nothing on a tap until OnTap
 * gives it a listener.
 */
#include "scenes/BoardSceneParts.h"

#include <cctype>
#include <utility>

#include "engine/GameObject.h"
#include "frontend/ButtonController.h"
#include "scenes/SceneKit.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes::board {

std::string ArtColour(const std::string& colour) {
    std::string out = colour.substr(0, 1);
    // tolower is undefined for a negative char, hence the cast.
    for (size_t i = 1; i < colour.size(); ++i) out += char(std::tolower(static_cast<unsigned char>(colour[i])));
    return out;
}

GameObject* MakeText(const std::string& name, GameObject* parent, Vector2 position, int fontSize, Vector2 size) {
    return &SceneKit::Label(parent, name, "", fontSize, position, size)->gameObject();
}

GameObject* MakeClock(const std::string& name, GameObject* parent, Vector2 position, int fontSize, const char* minutes,
                      const char* seconds) {
    // The parts meet edge to edge. At size 30 a number is 39 wide and centred 27.3 from the
    // middle, the colon is 15.6 wide, and the clock is 93.6.
    const float digits = 1.3f * static_cast<float>(fontSize);
    GameObject* clock = SceneKit::Make(name, parent, position, {2.4f * digits, 1.3f * static_cast<float>(fontSize)});
    const Vector2 size{digits, 1.3f * static_cast<float>(fontSize)};
    // "00:00" until the clock first runs.
    SceneKit::Label(clock, minutes, "00", fontSize, {-0.7f * digits, 0}, size);
    SceneKit::Label(clock, "colon", ":", fontSize, {0, 0}, {0.4f * digits, size.y});
    SceneKit::Label(clock, seconds, "00", fontSize, {0.7f * digits, 0}, size);
    return clock;
}

void OnTap(GameObject* o, std::function<void(GameObject*)> action, bool click) {
    auto* button = o->GetComponent<ui::Button>();
    // A button already there is reused, so calling this twice on an object adds a second listener,
    // not a second button.
    if (button == nullptr) button = o->AddComponent<ui::Button>();
    button->onClick.AddListener([action = std::move(action), click] {
        if (ButtonController::isMultiTouch()) return;
        if (click) ButtonController::PlayClickSound();
        action(ui::EventSystem::current().currentSelectedGameObject());
    });
}

GameObject* MakeButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& sprite, Vector2 size) {
    GameObject* o = SceneKit::Make(name, parent, at, size);
    SceneKit::Picture(o, sprite);
    o->AddComponent<ui::Button>();
    return o;
}

GameObject* MakeIconButton(const std::string& name, GameObject* parent, Vector2 at, const std::string& colour,
                           const char* icon, float size) {
    GameObject* o = MakeButton(name, parent, at, "Button_Round_" + colour, {size, size});
    // The icon lets presses through to the button.
    SceneKit::Picture(SceneKit::Make("Icon", o, {0, size * 0.03f}, {size * 0.5f, size * 0.5f}), icon)->raycastTarget =
        false;
    return o;
}

void Ink(GameObject* root) {
    // The true takes in inactive objects, so texts hidden at this time are coloured as well.
    for (ui::Text* text : root->GetComponentsInChildren<ui::Text>(true)) text->color = SceneKit::kInk;
}

}  // namespace scenes::board
