/*
 * Invokes onClick only while the button is interactable, but returns true for every click.
 */
#include "ui/Button.h"

namespace ui {

bool Button::OnPointerClick(const engine::PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
    return true;
}

}  // namespace ui
