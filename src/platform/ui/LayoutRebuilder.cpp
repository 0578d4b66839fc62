/*
 * Hooks a two-pass walk over the world's object trees into the end of the frame. Fitters run
 * bottom up so that a parent measures children already fitted; groups run top down so that a
 * nested group has been sized by its parent before it places its own children.
 */
#include "ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/ContentSizeFitter.h"
#include "ui/LayoutGroup.h"

namespace ui {

LayoutRebuilder::LayoutRebuilder()
    : world_(&engine::World::Current()),
      handlerId_(world_->AddPhaseHandler(engine::FramePhase::EndOfFrame, [this] { Rebuild(); })) {}

// The handler captures `this`, so it must go before the object does, and the world must still
// exist here.
LayoutRebuilder::~LayoutRebuilder() { world_->RemovePhaseHandler(handlerId_); }

void LayoutRebuilder::Rebuild() {
    for (engine::GameObject* root : world_->roots()) Fit(*root);
    // A separate loop, so that fitters in all trees finish before a group reads sizes.
    for (engine::GameObject* root : world_->roots()) Arrange(*root);
}

void LayoutRebuilder::Fit(engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (engine::GameObject* child : object.children()) Fit(*child);
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>())
        if (fitter->isActiveAndEnabled()) fitter->Fit();
}

void LayoutRebuilder::Arrange(engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->Layout();
    for (engine::GameObject* child : object.children()) Arrange(*child);
}

}  // namespace ui
