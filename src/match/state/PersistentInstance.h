#pragma once
// The services that live across scenes keep their first instance; a copy that
// a later scene brings goes at the end of the frame.

#include "engine/GameObject.h"

class PersistentInstance {
public:
    // Stores `self` in `slot` and keeps its object across scene loads, or,
    // when `slot` holds another instance already, destroys the object of
    // `self` and returns false. The caller decides whether the rest of its
    // creation step still runs.
    template <class T>
    static bool Claim(T*& slot, T* self) {
        if (slot != nullptr) {
            engine::Destroy(&self->gameObject());
            return false;
        }
        slot = self;
        engine::DontDestroyOnLoad(&self->gameObject());
        return true;
    }
};
