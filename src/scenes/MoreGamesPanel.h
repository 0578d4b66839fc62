#pragma once
// The intro's more-games panel "MoreGamesScreen": a dimmed layer whose card
// "ScrollView" (the part that scales when it opens) scrolls the rows under
// "Viewport/MoreGameList"; and the row template, a "btn" with its
// "gameIcon" and "title", kept inactive beside the card. Built parked:
// inactive at scale 0.

namespace engine {
class GameObject;
}
class IntroController;

namespace scenes {

class MoreGamesPanel {
public:
    // Sets the intro's moreGameScreen and moreGameStripe.
    static void Build(engine::GameObject* canvas, IntroController& intro);
};

}  // namespace scenes
