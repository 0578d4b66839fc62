#pragma once
// What an ImmediateGui draws with in its OnGUI: labels and textured boxes at
// rectangles (GuiCommand.h), clipping groups, and labels in an automatic
// layout. Everything drawn is recorded in this frame's draw list, which the
// desktop renderer draws over the scene and tests read.
//
//   void OnGUI(media::GuiContext& gui) override {
//       gui.BeginGroup({20, 40, 60, 20});       // later rectangles are relative to it and clipped by it
//       gui.Box({0, 0, 60, 20}, emptyTex);
//       gui.EndGroup();
//   }
//
// A group is clipped by the groups around it. Groups left open at the end
// of a component's OnGUI are closed (and logged); an EndGroup without a
// group is logged and ignored. The automatic layout stacks one label a row
// from the top left of the screen, anew for each component.

#include <span>
#include <string_view>
#include <vector>

#include "media/GuiCommand.h"

namespace media {

class GuiContext {
public:
    void Label(engine::Rect rect, std::string_view text, const GuiStyle& style = {});
    void Box(engine::Rect rect, const std::shared_ptr<const Texture>& texture);
    void LayoutLabel(std::string_view text, const GuiStyle& style = {});
    void BeginGroup(engine::Rect rect);
    void EndGroup();

    std::span<const GuiCommand> commands() const { return {commands_.data(), count_}; }

    // The pass (GuiSystem.h): a new, empty list for a screen of `screen` units,
    // then one component after the other.
    void BeginPass(engine::Vector2 screen);
    void BeginComponent();
    void EndComponent(std::string_view owner);

private:
    struct Group {
        engine::Vector2 origin;
        engine::Rect clip;
    };
    engine::Rect Place(engine::Rect rect) const;  // from the current group's space to the screen
    engine::Rect CurrentClip() const;
    GuiCommand& Add(GuiCommandKind kind, engine::Rect placed, engine::Rect clip);
    void AddLabel(engine::Rect placed, engine::Rect clip, std::string_view text, const GuiStyle& style);

    // Entries are reused from frame to frame, so that a steady GUI allocates nothing.
    std::vector<GuiCommand> commands_;
    std::size_t count_ = 0;
    engine::Rect screen_;
    std::vector<Group> groups_;
    float layoutY_ = 0;
};

}  // namespace media
