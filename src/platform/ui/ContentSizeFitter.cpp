/*
 * Compares each fitted axis with the preferred size and writes only a real difference, so a fitter
 * at rest leaves its rectangle alone.
 */
#include "ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/LayoutRebuilder.h"
#include "ui/LayoutUtility.h"

namespace ui {

// The result is dropped on purpose: asking for the service is what gives this World a rebuilder.
void ContentSizeFitter::Awake() { engine::World::Current().Service<LayoutRebuilder>(); }

void ContentSizeFitter::Fit() {
    engine::Vector2 preferred = LayoutUtility::PreferredSize(gameObject());
    engine::RectTransform& t = transform();
    engine::Vector2 current = t.rect().size();
    if (horizontalFit == FitMode::PreferredSize && current.x != preferred.x)
        t.SetSizeWithCurrentAnchors(true, preferred.x);
    if (verticalFit == FitMode::PreferredSize && current.y != preferred.y)
        t.SetSizeWithCurrentAnchors(false, preferred.y);
}

}  // namespace ui
