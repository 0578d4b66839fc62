/*
 * Runs each visual effect and the swipe detector alone on a HeadlessHost, without a board. The
 * host comes first in each test, then the objects, and time passes only through Step and RunFor,
 * so a pose can be checked at a chosen moment. Times are picked a little before or after a change,
 * which leaves room for frame rounding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "host/HeadlessHost.h"
#include "match/effects/CoinRotate.h"
#include "match/effects/CustomLoader.h"
#include "match/effects/LoaderRotation.h"
#include "match/effects/ProgressBar.h"
#include "match/effects/Rotate.h"
#include "match/effects/RotateAndScale.h"
#include "match/effects/ShakeScript.h"
#include "match/effects/SwipeManager.h"
#include "match/effects/VFXHandler.h"
#include "media/ParticleSystem.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

namespace {

using engine::GameObject;

TEST(SwipeManager, ClassifiesBySectorAndLength) {
    host::HeadlessHost host;
    GameObject::Create("Swipes")->AddComponent<SwipeManager>();
    struct Case {
        float dx, dy;
        Swipe expected;
    };
    // 0.349 radians is 20 degrees: a swipe of length 10 to about (-9.4, 3.4), tilted upwards but
    // still expected as Left.
    const float left20x = -10 * std::cos(0.349f), left20y = 10 * std::sin(0.349f);
    // Lengths 4 and 5 pin the shortest swipe: 4 is ignored, 5 counts.
    for (const Case& c : {Case{0, 30, Swipe::Up}, Case{4, 0, Swipe::None}, Case{5, 0, Swipe::Right},
                          Case{0, -20, Swipe::Down}, Case{left20x, left20y, Swipe::Left},
                          // 45 degrees: unchanged from the none of the frames without a touch
                          Case{20, 20, Swipe::None}, Case{-20, -20, Swipe::None}}) {
        host.input().TouchBegin(0, {500, 500});
        host.Step();
        host.input().TouchEnd(0, {500 + c.dx, 500 + c.dy});
        host.Step();
        EXPECT_EQ(SwipeManager::swipeDirection, c.expected) << c.dx << "," << c.dy;
        // This frame without a touch sets the direction back to None. Without it the 45-degree
        // rows, which leave the direction alone, would still show the swipe before them.
        host.Step();
    }
    // A mouse swipe holds its direction only for the frame of the release.
    host.input().MouseDown(0, {100, 100});
    host.Step();
    host.input().MouseUp(0, {100, 200});
    host.Step();
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::Up);
    host.Step();
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::None);
}

TEST(CustomLoader, DotsLineUpLeaveAndStartAgain) {
    host::HeadlessHost host;
    GameObject* container = GameObject::Create("Dots");
    for (int n = 1; n <= 5; ++n)
        GameObject::Create("dot" + std::to_string(n), container)->transform().anchoredPosition = {-400, 0};
    auto* loader = GameObject::Create("Loader")->AddComponent<CustomLoader>();
    // Assigned before the first step, so that the loader has its dots when it starts.
    loader->_dotContainer = container;
    host.Step();  // the first frame
    host.RunFor(2.0);
    // The dots stand 40 apart around the middle: dot 1 at 80, dot 3 at 0, dot 5 at -80.
    for (int n = 1; n <= 5; ++n)
        EXPECT_NEAR(container->GetChild(n - 1)->transform().anchoredPosition.x, 120 - 40 * n, 0.5) << n;
    // Names the side the dots go to next, not where they are: they are lined up in the middle now.
    EXPECT_EQ(loader->_location, "right");
    host.RunFor(1.55);  // the fifth leaves at 3.0 s and arrives at 3.5 s
    // Having left to the right, the dots are back at their start on the left, ready for the next
    // round.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(container->GetChild(n - 1)->transform().anchoredPosition.x, -400) << n;
    EXPECT_EQ(loader->_location, "center");
}

TEST(CoinRotate, FlipsTwiceThenFliesEachCoinToTheTarget) {
    // Zero coins is the edge case: the repeating StartMoveCoins must stop even with nothing to
    // move.
    for (int coins : {0, 3}) {
        host::HeadlessHost host;
        GameObject* coin = GameObject::Create("Coin");
        coin->AddComponent<ui::CanvasGroup>();
        for (int i = 0; i < coins; ++i)
            GameObject::Create(std::string("coin").append(std::to_string(i)), coin)->AddComponent<ui::Image>();
        auto* rotate = coin->AddComponent<CoinRotate>();
        rotate->_targetX = 300;
        rotate->_targetY = 200;
        host.Step();
        EXPECT_EQ(coin->GetComponent<ui::CanvasGroup>()->alpha, 0);
        // The parts add up to 1.3 s; the last 0.05 is margin.
        host.RunFor(1.0 + 0.1 + 0.2 + 0.05);  // the wait, then flips of 2 x 0.05 s and 2 x 0.1 s
        EXPECT_EQ(coin->GetComponent<ui::CanvasGroup>()->alpha, 1);
        EXPECT_EQ(coin->transform().localScale.y, 1);
        // Coins leave 0.1 s apart, so three need 0.3 s; the remaining 0.4 s lets the last one
        // arrive.
        host.RunFor(0.1 * coins + 0.4);
        EXPECT_EQ(rotate->currentChild, coins);
        EXPECT_FALSE(rotate->IsInvoking("StartMoveCoins")) << coins;
        for (int i = 0; i < coins; ++i) {
            EXPECT_FALSE(coin->GetChild(i)->activeSelf()) << i;
            EXPECT_EQ(coin->GetChild(i)->transform().anchoredPosition, (engine::Vector2{300, 200})) << i;
        }
    }
}

TEST(LoaderRotation, TurnsClockwiseAHundredDegreesASecondUntilStopped) {
    host::HeadlessHost host;
    GameObject* screen = GameObject::Create("LoadingScreen");
    auto* spinner = GameObject::Create("Spinner")->AddComponent<LoaderRotation>();
    // The loader has to be a child of the screen: StartRotate and StopRotate show and hide its
    // parent.
    spinner->_loader = GameObject::Create("Loader", screen);
    screen->SetActive(false);
    // Already set by AddComponent, before any frame has run.
    ASSERT_EQ(LoaderRotation::_obj, spinner);
    spinner->StartRotate();
    EXPECT_TRUE(screen->activeSelf());
    host.RunFor(1);
    // Clockwise is negative.
    EXPECT_NEAR(spinner->_loader->transform().localRotationZ, -100, 1);
    spinner->StopRotate();
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(spinner->_loader->transform().localRotationZ, 0);
}

TEST(RotateAndScale, PulsesAndTurnsFromASecondOn) {
    host::HeadlessHost host;
    auto* effect = GameObject::Create("Effect")->AddComponent<RotateAndScale>();
    effect->_obj = GameObject::Create("Target");
    host.Step();
    // Still short of the one-second delay, so nothing may have turned yet.
    host.RunFor(0.9);
    EXPECT_EQ(effect->_obj->transform().localRotationZ, 0);
    // Brings the time to about 1.25 s, a quarter of a second into the motion.
    host.RunFor(0.35);
    EXPECT_LT(effect->_obj->transform().localRotationZ, -30);
    EXPECT_GT(effect->_obj->transform().localScale.x, 1);
}

TEST(ProgressBar, FillsOverTwentySeconds) {
    host::HeadlessHost host;
    auto* bar = GameObject::Create("Bar")->AddComponent<ProgressBar>();
    host.Step();
    EXPECT_LT(bar->barDisplay, 0.01f);
    host.RunFor(10);
    EXPECT_NEAR(bar->barDisplay, 0.5f, 0.01f);
    host.RunFor(15);
    // The value is not held at 1: after 25 s of 20 it has passed it.
    EXPECT_GT(bar->barDisplay, 1);
}

TEST(Rotate, TurnsAHundredDegreesASecondAboutTheVerticalAxis) {
    host::HeadlessHost host;
    GameObject* o = GameObject::Create("Spinner");
    auto* spin = o->AddComponent<Rotate>();
    host.Step();
    host.RunFor(0.9);  // 90 degrees: seen edge on
    EXPECT_NEAR(spin->angle.y, 90, 2);
    // The turn is drawn as a width of cos(angle): 0 at 90 degrees, -1 at 180. Two degrees off
    // gives about 0.035, hence the tolerance of 0.04.
    EXPECT_NEAR(o->transform().localScale.x, 0, 0.04);
    host.RunFor(0.9);
    EXPECT_NEAR(o->transform().localScale.x, -1, 0.01) << "the back, mirrored";
}

TEST(ShakeScript, JittersForTwentyFramesThenRestoresThePose) {
    host::HeadlessHost host;
    GameObject* o = GameObject::Create("Shaken");
    o->transform().anchoredPosition = {10, 20};
    auto* shake = o->AddComponent<ShakeScript>();
    host.Step();
    shake->Shake();
    // Shake moves the object at once, without waiting for a frame.
    EXPECT_NE(o->transform().anchoredPosition, (engine::Vector2{10, 20}));
    // 18 frames are still within the shake; the 3 after them go past its twentieth.
    host.Step(18);
    EXPECT_GT(shake->shake_intensity, 0);
    host.Step(3);
    EXPECT_EQ(o->transform().anchoredPosition, (engine::Vector2{10, 20}));
    EXPECT_EQ(o->transform().localRotationZ, 0);
}

TEST(VFXHandler, StopsTheTaggedEffectsAndPlaysCoinsAndFireworks) {
    host::HeadlessHost host;
    // Each effect is tagged and playing before the handler exists, so the handler has something to
    // find and stop as it is added.
    auto effect = [](const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetTag(VFXHandler::particleSystemTag);
        auto* particles = o->AddComponent<media::ParticleSystem>();
        particles->Play();
        return particles;
    };
    media::ParticleSystem* coins = effect("CoinFall");
    media::ParticleSystem* sparks = effect("Fireworks");
    GameObject* first = GameObject::Create("Effects");
    auto* handler = first->AddComponent<VFXHandler>();
    handler->coinFall = coins;
    handler->fireworks = sparks;
    EXPECT_EQ(VFXHandler::_instance, handler);
    // Checked without a step: adding the handler is enough to stop and hide the effects.
    EXPECT_FALSE(coins->gameObject().activeSelf());
    EXPECT_FALSE(coins->isPlaying());
    handler->PlayCoinsCollectEffect();
    // The object was hidden, so it must be shown again as well as played.
    EXPECT_TRUE(coins->gameObject().activeSelf());
    EXPECT_TRUE(coins->isPlaying());
    handler->PlayFireworksEffect();
    handler->StopFireworksEffect();
    EXPECT_FALSE(sparks->isPlaying());
    // A second handler stops the shown effects and goes.
    GameObject::Create("Later")->AddComponent<VFXHandler>();
    // The second handler's object is gone only after this step.
    host.Step();
    EXPECT_FALSE(coins->isPlaying());
    EXPECT_EQ(VFXHandler::_instance, handler);
    EXPECT_EQ(GameObject::FindInScenes("Later"), nullptr);
    // Effects that go with their scene are not reached afterwards.
    engine::Destroy(&coins->gameObject());
    // Completes the destruction; the plain pointer coins must not be used after this.
    host.Step();
    EXPECT_EQ(handler->coinFall.get(), nullptr);
    // Neither call may fail on an effect that is gone.
    handler->PlayCoinsCollectEffect();
    handler->StopAllParticles();
    // The list keeps its entry for the destroyed effect, now null, so code that walks the list has
    // to test each one.
    EXPECT_EQ(handler->allParticles.front().get(), nullptr);
}

}  // namespace
