/*
 * Measures by delegation: the first active source answers, and a layout group may call back here
 * for its own children, so nested groups are measured recursively.
 */
#include "ui/LayoutUtility.h"

#include "engine/GameObject.h"
#include "ui/LayoutGroup.h"
#include "ui/Text.h"

namespace ui {

engine::Vector2 LayoutUtility::PreferredSize(const engine::GameObject& object) {
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) return group->PreferredSize();
    for (Text* text : object.GetComponents<Text>())
        if (text->isActiveAndEnabled()) return text->PreferredSize();
    return object.transform().rect().size();
}

}  // namespace ui
