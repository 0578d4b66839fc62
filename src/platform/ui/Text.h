#pragma once
// A string drawn in the object's rectangle with a named font, size, colour
// and alignment ('\n' breaks lines; the renderer wraps long lines inside the
// rectangle).
//
// The preferred size is what the string needs unwrapped. It comes from the
// measurer the host installs on its thread (the desktop host measures with
// its fonts); with none installed it is an estimate: 0.55 x fontSize per
// character of the longest line, and 1.15 x fontSize per line.

#include <functional>
#include <string>
#include <string_view>

#include "ui/Graphic.h"
#include "ui/TextAnchor.h"

namespace ui {

class Text : public Graphic {
public:
    // The unwrapped size of `text` in canvas units.
    using Measurer = std::function<engine::Vector2(std::string_view text, const std::string& font, int fontSize)>;

    std::string text;
    std::string font;  // empty: the host's default font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    float preferredWidth() const { return PreferredSize().x; }
    float preferredHeight() const { return PreferredSize().y; }
    engine::Vector2 PreferredSize() const;

    // Installs the measurer of this thread (null restores the estimate).
    static void SetMeasurer(Measurer measurer);
    // The unwrapped size of any string, as this thread measures texts.
    static engine::Vector2 Measure(std::string_view text, const std::string& font, int fontSize);
    static engine::Vector2 Estimate(std::string_view text, int fontSize);
};

}  // namespace ui
