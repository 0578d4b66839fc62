/*
 * Fades the event system's selected object, which need not be the one carrying this component;
 * without a selection or a CanvasGroup on it, nothing happens.
 */
#include "frontend/ButtonEvents.h"

#include "engine/GameObject.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"

namespace TessalyMedia::KR {

void ButtonEvents::FadeSelected(float alpha) {
    engine::GameObject* selected = ui::EventSystem::current().currentSelectedGameObject();
    if (!selected) return;
    if (auto* group = selected->GetComponent<ui::CanvasGroup>()) tween::Fade(*group, alpha, 0.15f);
}

void ButtonEvents::OnPointerDown() { FadeSelected(0.5f); }
void ButtonEvents::OnPointerUp() { FadeSelected(1.0f); }

}  // namespace TessalyMedia::KR
