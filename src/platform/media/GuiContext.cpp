/*
 * Turns GUI calls into a flat list of commands already in screen coordinates, so whoever reads the
 * list needs to know nothing of groups. Label and Box take their origin and clip from the top of
 * the group stack, LayoutLabel takes them from the screen, and all three end in Add. BeginPass
 * must come first, then BeginComponent and EndComponent around the calls of one component.
 */
#include "media/GuiContext.h"

#include <algorithm>

#include "engine/Log.h"

namespace media {
namespace {
constexpr float kLineSpacing = 1.25f;  // a layout row's height per unit of font size

// Rectangles that do not meet give size zero, not a negative one: spans 0..10 and 20..30 give x0 =
// 20, x1 = 10 and width 0.
engine::Rect Intersect(engine::Rect a, engine::Rect b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

void GuiContext::BeginPass(engine::Vector2 screen) {
    count_ = 0;
    screen_ = {0, 0, screen.x, screen.y};
    groups_.clear();
}

void GuiContext::BeginComponent() { layoutY_ = 0; }

void GuiContext::EndComponent(std::string_view owner) {
    if (groups_.empty()) return;
    engine::LogError("GUI of ", owner, " left ", groups_.size(), " group(s) open");
    // Without this the next component would start with this one's origin and clip.
    groups_.clear();
}

engine::Rect GuiContext::Place(engine::Rect rect) const {
    const engine::Vector2 origin = groups_.empty() ? engine::Vector2{} : groups_.back().origin;
    return {origin.x + rect.x, origin.y + rect.y, rect.width, rect.height};
}

engine::Rect GuiContext::CurrentClip() const { return groups_.empty() ? screen_ : groups_.back().clip; }

GuiCommand& GuiContext::Add(GuiCommandKind kind, engine::Rect placed, engine::Rect clip) {
    // A reused slot still holds the text, texture and style of an earlier pass, so the callers of
    // Add must set or clear all three.
    if (count_ == commands_.size()) commands_.emplace_back();
    GuiCommand& c = commands_[count_++];
    c.kind = kind;
    c.rect = placed;
    c.clip = clip;
    return c;
}

void GuiContext::AddLabel(engine::Rect placed, engine::Rect clip, std::string_view text, const GuiStyle& style) {
    GuiCommand& c = Add(GuiCommandKind::Label, placed, clip);
    c.text.assign(text);
    c.texture.reset();
    c.style = style;
}

void GuiContext::Label(engine::Rect rect, std::string_view text, const GuiStyle& style) {
    AddLabel(Place(rect), CurrentClip(), text, style);
}

void GuiContext::Box(engine::Rect rect, const std::shared_ptr<const Texture>& texture) {
    GuiCommand& c = Add(GuiCommandKind::Box, Place(rect), CurrentClip());
    c.text.clear();
    c.texture = texture;
    c.style = {};
}

// The row is in screen units, whatever groups are open.
void GuiContext::LayoutLabel(std::string_view text, const GuiStyle& style) {
    // The default font size of 28 gives rows of 35 units, so the second label starts at y = 35.
    const float height = style.fontSize * kLineSpacing;
    AddLabel({0, layoutY_, screen_.width, height}, screen_, text, style);
    layoutY_ += height;
}

void GuiContext::BeginGroup(engine::Rect rect) {
    const engine::Rect placed = Place({rect.x, rect.y, std::max(0.f, rect.width), std::max(0.f, rect.height)});
    // Origin and clip are stored in screen terms, already combined with the outer groups, so the
    // top entry is enough and a pop restores the outer group.
    groups_.push_back({placed.min(), Intersect(CurrentClip(), placed)});
}

void GuiContext::EndGroup() {
    if (groups_.empty()) {
        engine::LogError("GUI EndGroup without a group");
        return;
    }
    groups_.pop_back();
}

}  // namespace media
