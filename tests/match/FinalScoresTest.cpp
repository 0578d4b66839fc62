/*
 * Runs a score count from 50 to 500 frame by frame and checks the size of its steps, its end value
 * and its pace.
 */
#include "match/FinalScores.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "host/HeadlessHost.h"
#include "match/CoinController.h"
#include "ui/Text.h"

TEST(FinalScores, CountsUpInStepsOfOneTo49AndLandsOnTheEndValue) {
    host::HeadlessHost host;
    auto* object = engine::GameObject::Create("Score");
    auto* text = object->AddComponent<ui::Text>();
    auto* score = object->AddComponent<FinalScores>();
    object->AddComponent<CoinController>();  // a marker only
    score->ShowScoreTransition(text, 50, 500);
    int previous = 50, steps = 0;
    // Steps of at least 1 need no more than 450 to get there, so 1000 is reached by a runaway
    // count alone.
    while (score->doUpdate && steps < 1000) {
        host.Step();
        // The text stays the same for the frames between two steps, and those are not counted.
        if (text->text.empty() || std::stoi(text->text) == previous) continue;
        const int shown = std::stoi(text->text);
        EXPECT_GE(shown - previous, 1);
        EXPECT_LE(shown - previous, 49);
        previous = shown;
        ++steps;
    }
    EXPECT_EQ(text->text, "500");
    EXPECT_EQ(score->currentScore, 500);
    // Nine steps of 49 make 441, short of 450, so a tenth is needed.
    EXPECT_GE(steps, 10);  // 450 in steps of at most 49
    // One step every 0.05 s: three frames each.
    EXPECT_GE(engine::Time::frameCount(), steps * 3);
}
