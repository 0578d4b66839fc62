#pragma once
// Settings that an object passes down to its whole subtree: an alpha that
// multiplies every graphic's, whether its controls can be used and whether its
// graphics receive pointer presses. Nested groups combine (alphas multiply,
// the flags must all allow) up to a group with `ignoreParentGroups`. A
// disabled group has no effect. Tweens write `alpha` directly.

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace ui {

class CanvasGroup : public engine::Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined settings of the groups on `object` and its parents.
    static float EffectiveAlpha(const engine::GameObject& object);
    static bool AllowsInteraction(const engine::GameObject& object);
    static bool AllowsRaycasts(const engine::GameObject& object);
};

}  // namespace ui
