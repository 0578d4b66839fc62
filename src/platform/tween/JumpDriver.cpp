/*
 * Moves a transform along a line and adds a hop to its y; Start must run before Apply, as it
 * records where the line begins.
 */
#include "tween/JumpDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"

namespace tween {

JumpDriver::JumpDriver(engine::RectTransform& transform, engine::Vector3 end, float power, int jumps)
    : transform_(&transform), end_(end), power_(power), jumps_(std::max(1, jumps)) {}

void JumpDriver::Start() { start_ = transform_->position(); }

void JumpDriver::Apply(double loop, float eased) {
    engine::Vector3 p = Along(start_, end_, loop + eased);
    float hop = eased * static_cast<float>(jumps_);
    hop -= std::floor(hop);  // progress within the current hop; 0 at each landing
    // Peaks at `power_` mid-hop: with 2 jumps, eased 0.25 gives hop 0.5 and a factor of 1.
    p.y += power_ * 4 * hop * (1 - hop);
    transform_->SetPosition(p);
}

}  // namespace tween
