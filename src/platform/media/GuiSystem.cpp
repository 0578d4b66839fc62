/*
 * Rebuilds the draw list in the Gui phase by running the registered components in order, and keeps
 * the component list steady while it does so. Remove blanks an entry during a pass instead of
 * erasing it, and RunPass sweeps the blanks out once its loop is done.
 */
#include "media/GuiSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "media/ImmediateGui.h"

namespace media {

GuiSystem::GuiSystem()
    : world_(engine::World::Current()),
      handler_(world_.AddPhaseHandler(engine::FramePhase::Gui, [this] { RunPass(); })) {}

GuiSystem::~GuiSystem() { world_.RemovePhaseHandler(handler_); }

GuiSystem& GuiSystem::Current() { return engine::World::Current().Service<GuiSystem>(); }

void GuiSystem::Remove(ImmediateGui* gui) {
    auto it = std::find(guis_.begin(), guis_.end(), gui);
    if (it == guis_.end()) return;
    if (inPass_)
        *it = nullptr;
    else
        guis_.erase(it);
}

void GuiSystem::RunPass() {
    inPass_ = true;
    passFrame_ = world_.clock().frame;
    context_.BeginPass(world_.canvasSize());
    // Components made during the pass draw from the next one.
    const std::size_t n = guis_.size();
    // By index, because a component made inside OnGUI is pushed onto guis_ and may reallocate it,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < n; ++i) {
        ImmediateGui* gui = guis_[i];
        if (!gui || !gui->isActiveAndEnabled()) continue;
        context_.BeginComponent();
        gui->OnGUI(context_);
        context_.EndComponent(gui->gameObject().name());
    }
    std::erase(guis_, nullptr);
    inPass_ = false;
}

}  // namespace media
