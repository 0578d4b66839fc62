/*
 * Answers whether an object shows, a null pointer counting as hidden.
 */
#include "match/state/GameObjectExtensions.h"

#include "engine/GameObject.h"

bool GameObjectExtensions::GetActive(const engine::GameObject* target) {
    return target != nullptr && target->activeInHierarchy();
}
