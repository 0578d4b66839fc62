#pragma once
// Every player's place on the leaderboard (most wins, then fewer losses, then
// earlier registration), kept in memory beside the storage so that a rank is
// counted in O(log n) instead of over every player ahead; and the first rows
// as last read, until a change may touch them. Changes made in a transaction
// are journaled until it ends: `Keep` after a commit, `Undo` after a
// rollback. Not thread-safe: the storage's transactions run alone.

#include <cstdint>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Player.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

namespace game {

class StandingOrder {
public:
    // Adds the player, or moves it to its new statistics.
    void Place(std::int64_t playerId, std::int64_t wins, std::int64_t losses);
    // 1 + the number of players ordered before it (it must have a place).
    std::int64_t Rank(std::int64_t playerId) const;

    // The first `count` rows when they are known and nothing has touched them.
    const std::vector<LeaderboardRow>* CachedTop(std::size_t count) const {
        return top_ && topCount_ == count ? &*top_ : nullptr;
    }
    void CacheTop(std::size_t count, std::vector<LeaderboardRow> rows);
    // The player's name has changed.
    void Renamed(std::int64_t playerId);

    void Keep() { journal_.clear(); }
    void Undo();

private:
    // Ordered by -wins, then losses, then id.
    using Key = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
    using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;

    void Move(std::int64_t playerId, const std::optional<Key>& to);
    bool InTop(std::int64_t playerId) const;

    Tree order_;
    std::unordered_map<std::int64_t, Key> keys_;
    // Each change's player and its key before (none: it was new).
    std::vector<std::pair<std::int64_t, std::optional<Key>>> journal_;
    std::optional<std::vector<LeaderboardRow>> top_;
    std::size_t topCount_ = 0;  // the rows asked for when `top_` was read
};

}  // namespace game
