#pragma once
// What the detailed profile and the guest login screen share: the player's
// picture on an object's first child, the two page dots, and the slide
// between the name page and the photo page.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "media/Sprite.h"
#include "media/Texture.h"

namespace engine {
class GameObject;
}

class ProfilePages {
public:
    // How far a page slides: the photo page waits right of the screen.
    static constexpr float kPageWidth = 1080;

    // The part `path` of a screen: its first name is looked for anywhere
    // below `screen` (nearest first), the rest below that; null when none.
    static engine::GameObject* Part(const engine::GameObject* screen, std::string_view path);
    // The default picture is a white figure, drawn in this colour; any other
    // picture in its own colours.
    static constexpr engine::Color kDefaultPictureTint{0.16f, 0.18f, 0.28f, 1};
    // A sprite over the whole `picture` on `holder`'s first child's image.
    static void ShowPicture(engine::GameObject* holder, const std::shared_ptr<media::Texture>& picture);
    static void ShowPicture(engine::GameObject* holder, const media::SpritePtr& picture);
    // A button that takes presses, or looks faded and takes none (its
    // canvas group's alpha, when it has one).
    static void SetPressable(engine::GameObject* button, bool pressable);
    // Page 0 marks the first dot, page 1 the second; other pages change nothing.
    static void ShowDots(engine::GameObject* pagination, int page, const media::SpritePtr& active,
                         const media::SpritePtr& inactive);
    // Slides the photo page in (`toPhoto`) or out over 0.25 s; `then` runs
    // when the photo page's slide ends.
    static void Slide(engine::GameObject* namePage, engine::GameObject* photoPage, bool toPhoto,
                      std::function<void()> then);
};
