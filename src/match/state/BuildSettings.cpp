/*
 * Publishes the build switches through a static pointer that its holder clears when destroyed.
 */
#include "match/state/BuildSettings.h"

#include "engine/GameObject.h"
#include "match/state/PersistentInstance.h"

void BuildSettings::Awake() {
    PersistentInstance::Claim(instance, this);
}

void BuildSettings::OnDestroy() {
    if (instance == this) instance = nullptr;
}
