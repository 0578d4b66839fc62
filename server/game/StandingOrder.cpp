/*
 * Keeps a sorted tree of keys and a map from player to key in step, so that a rank is a position
 * in the tree. Place journals the old key before it moves a player, and Undo plays those records
 * back.
 */
#include "StandingOrder.h"

#include <algorithm>

namespace game {

void StandingOrder::Place(std::int64_t playerId, std::int64_t wins, std::int64_t losses) {
    auto at = keys_.find(playerId);
    journal_.emplace_back(playerId, at == keys_.end() ? std::nullopt : std::optional<Key>(at->second));
    const bool wasInTop = InTop(playerId);
    // Negated wins sort the most wins first: 5 wins and 2 losses give (-5, 2, id), ahead of (-4,
    // 0, id).
    Move(playerId, Key{-wins, losses, playerId});
    // Both places count, since a player may leave the cached rows as well as enter them.
    if (top_ && (wasInTop || Rank(playerId) <= static_cast<std::int64_t>(topCount_))) top_.reset();
}

std::int64_t StandingOrder::Rank(std::int64_t playerId) const {
    // `at` throws for a player without a place.
    return 1 + static_cast<std::int64_t>(order_.order_of_key(keys_.at(playerId)));
}

void StandingOrder::CacheTop(std::size_t count, std::vector<LeaderboardRow> rows) {
    top_ = std::move(rows);
    topCount_ = count;
}

void StandingOrder::Renamed(std::int64_t playerId) {
    if (InTop(playerId)) top_.reset();
}

void StandingOrder::Undo() {
    top_.reset();
    // Newest first, so that a player moved twice ends at its oldest recorded key.
    for (auto change = journal_.rbegin(); change != journal_.rend(); ++change) Move(change->first, change->second);
    journal_.clear();
}

void StandingOrder::Move(std::int64_t playerId, const std::optional<Key>& to) {
    if (auto at = keys_.find(playerId); at != keys_.end()) {
        order_.erase(at->second);
        keys_.erase(at);
    }
    if (!to) return;
    order_.insert(*to);
    keys_.emplace(playerId, *to);
}

bool StandingOrder::InTop(std::int64_t playerId) const {
    if (!top_) return false;
    return std::any_of(top_->begin(), top_->end(), [&](const LeaderboardRow& row) { return row.playerId == playerId; });
}

}  // namespace game
