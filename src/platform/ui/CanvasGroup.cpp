/*
 * Combines group settings by walking from an object up through its parents. The three queries
 * share that walk and differ only in what they fold together; with no live group they give alpha 1
 * and true.
 */
#include "ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace ui {

namespace {
// Calls `fn` with every live group that governs `object`, nearest first.
template <class Fn>
void ForEachGroup(const engine::GameObject& object, Fn&& fn) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            fn(*group);
            // Tested after the call, so the group that cuts off its parents still counts itself.
            if (group->ignoreParentGroups) return;
        }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const engine::GameObject& object) {
    float alpha = 1;
    // Clamped per group, so an overshooting 1.5 above a 0.5 gives 0.5, not 0.75.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= engine::math::Clamp01(g.alpha); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const engine::GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

}  // namespace ui
