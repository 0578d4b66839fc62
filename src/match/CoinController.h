#pragma once
// A marker component of the results screen's coin art; it has no fields and
// no behaviour of its own.

#include "engine/Behaviour.h"

class CoinController : public engine::Behaviour {};
