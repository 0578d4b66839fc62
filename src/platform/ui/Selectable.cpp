#include "ui/Selectable.h"

#include "engine/GameObject.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"

namespace ui {

bool Selectable::IsInteractable() const {
    return isActiveAndEnabled() && interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// Controls are driven by the event system, so a scene with one has one.
void Selectable::Awake() { EventSystem::current(); }

}  // namespace ui
