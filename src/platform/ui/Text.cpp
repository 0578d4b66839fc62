/*
 * Sizes a string with the measurer installed on the calling thread or, when there is none, with an
 * estimate from its characters and lines.
 */
#include "ui/Text.h"

#include <algorithm>
#include <utility>

#include "ui/Utf8.h"

namespace ui {

namespace {
thread_local Text::Measurer measurer;
}  // namespace

void Text::SetMeasurer(Measurer m) { measurer = std::move(m); }

engine::Vector2 Text::PreferredSize() const { return Measure(text, font, fontSize); }

engine::Vector2 Text::Measure(std::string_view text, const std::string& font, int fontSize) {
    if (measurer) return measurer(text, font, fontSize);
    return Estimate(text, fontSize);
}

engine::Vector2 Text::Estimate(std::string_view text, int fontSize) {
    if (text.empty()) return {0, 0};
    int lines = 1, longest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if (!utf8::IsContinuationByte(c)) {
            longest = std::max(longest, ++current);
        }
    }
    return {0.55f * fontSize * longest, 1.15f * fontSize * lines};
}

}  // namespace ui
