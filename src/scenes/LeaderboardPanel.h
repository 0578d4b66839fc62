#pragma once
// The intro's leaderboard panel "LeaderboardScreen": a dimmed layer whose
// card "LbObject" (the part that scales when it opens) holds the ten row
// stripes under "lbContainer" and the player's own standing "you", filled by
// its LeaderBoardData. Built parked: inactive at scale 0.

namespace engine {
class GameObject;
}

namespace scenes {

class LeaderboardPanel {
public:
    static engine::GameObject* Build(engine::GameObject* canvas);
};

}  // namespace scenes
