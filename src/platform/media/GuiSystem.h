#pragma once
// The immediate-mode GUI pass of one World: each frame, in the Gui phase, a
// new draw list is made from the OnGUI of every live ImmediateGui. The list
// stays readable until the next pass: the desktop renderer draws it in the
// Render phase, tests read it after a step.

#include <cstdint>
#include <span>
#include <vector>

#include "media/GuiContext.h"

namespace engine {
class World;
}

namespace media {

class ImmediateGui;

class GuiSystem {
public:
    // Joins the current World's Gui phase.
    GuiSystem();
    ~GuiSystem();
    GuiSystem(const GuiSystem&) = delete;
    GuiSystem& operator=(const GuiSystem&) = delete;

    // The current World's (engine::World::Service).
    static GuiSystem& Current();

    // The list of the last pass.
    std::span<const GuiCommand> commands() const { return context_.commands(); }
    // The frame of the last pass; 0 before the first.
    std::int64_t passFrame() const { return passFrame_; }

private:
    friend class ImmediateGui;
    void Add(ImmediateGui* gui) { guis_.push_back(gui); }
    void Remove(ImmediateGui* gui);
    void RunPass();

    engine::World& world_;
    int handler_;
    GuiContext context_;
    std::vector<ImmediateGui*> guis_;  // construction order; null while a pass runs past a removed one
    bool inPass_ = false;
    std::int64_t passFrame_ = 0;
};

}  // namespace media
