#pragma once
// One entry of the immediate-mode GUI's draw list (GuiContext.h).
//
// GUI rectangles are in the World's canvas units (its reference resolution,
// the space the scene is laid out in) with the origin at the top left and y
// down, as immediate-mode layouts are written.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "media/Texture.h"

namespace media {

struct GuiStyle {
    static constexpr float kDefaultFontSize = 28;
    float fontSize = kDefaultFontSize;
    engine::Color color = engine::Color::White();
};

enum class GuiCommandKind { Label, Box };

struct GuiCommand {
    GuiCommandKind kind = GuiCommandKind::Label;
    engine::Rect rect;   // where it is drawn, on the screen
    engine::Rect clip;   // what of it shows: the intersection of its groups (the screen when none)
    std::string text;    // labels
    std::shared_ptr<const Texture> texture;  // boxes; null draws nothing
    GuiStyle style;      // labels
};

}  // namespace media
