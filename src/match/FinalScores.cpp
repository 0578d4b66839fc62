/*
 * ShowScoreTransition arms the count, and Update then advances it until the end value is reached.
 */
#include "match/FinalScores.h"

#include <string>

#include "engine/Random.h"
#include "engine/Time.h"
#include "ui/Text.h"

void FinalScores::ShowScoreTransition(ui::Text* _scoreText, int startValue, int endValue) {
    ScoreText = _scoreText;
    currentScore = startValue;
    finalScore = endValue;
    doUpdate = true;
}

void FinalScores::Update() {
    if (!doUpdate) return;
    timer += engine::Time::deltaTime();
    if (currentScore >= finalScore || timer < CountInterval) return;
    currentScore += engine::Random::Range(1, 50);
    // Cuts off an overshoot: at 490 of 500 a step of 30 gives 520, which becomes 500 and ends the
    // count.
    if (currentScore >= finalScore) {
        currentScore = finalScore;
        doUpdate = false;
    }
    if (ScoreText != nullptr) ScoreText->text = std::to_string(currentScore);
    timer = 0;
}
