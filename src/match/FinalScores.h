#pragma once
// A score that counts up on its text: from a start value to the end value
// in random steps of 1 to 49, one step every CountInterval seconds of game
// time, landing exactly on the end value.

#include "engine/Behaviour.h"

namespace ui {
class Text;
}

class FinalScores : public engine::Behaviour {
public:
    ui::Text* ScoreText = nullptr;
    float CountInterval = 0.05f;
    float timer = 0;
    int finalScore = 500;
    int currentScore = 50;
    bool doUpdate = false;

    void ShowScoreTransition(ui::Text* _scoreText, int startValue, int endValue);
    void Update() override;
};
