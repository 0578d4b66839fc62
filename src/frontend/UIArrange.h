#pragma once
// A marker component of the scenes' layout; it does nothing at run time.

#include "engine/Behaviour.h"

class UIArrange : public engine::Behaviour {};
