// One rendered frame of a scene with 200 sprites and 50 texts, drawn by the
// desktop host (run it under a display: xvfb-run -a bench_desktop_render).
// The software renderer draws on the CPU, as under Xvfb in CI; the 1080 x 1920
// canvas is drawn into a 540 x 960 window.

#include <benchmark/benchmark.h>

#ifdef LUDO_HAVE_DESKTOP
#include <cstdlib>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "host/HeadlessHost.h"
#include "host/desktop/DesktopHost.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
// Fills the canvas with 200 images, the board and 199 sprites, and 50 texts. Every size, place,
// turn and sprite name follows from the loop index, so each run draws the same picture.
void BuildScene() {
    const char* colours[] = {"Red", "Green", "Yellow", "Blue"};
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->transform().StretchToParent();
    auto* board = engine::GameObject::Create("Board", canvas);
    board->transform().sizeDelta = {1000, 1000};
    board->AddComponent<ui::Image>()->sprite = art::Sprites::Get("Board");
    for (int i = 0; i < 199; ++i) {
        auto* o = engine::GameObject::Create("Sprite" + std::to_string(i), canvas);
        auto& t = o->transform();
        t.sizeDelta = {80, 80};
        // Thirteen columns 80 apart and rows 110 apart, from x -480 to 480 and y -850 to 800.
        // Sprite 198 is in column 3 of row 15, at (-240, 800).
        t.anchoredPosition = {static_cast<float>(i % 13 * 80 - 480), static_cast<float>(i / 13 * 110 - 850)};
        // Whole degrees from -20 to 19, so most sprites are drawn rotated: sprite 7 gives 49 % 40
        // - 20 = -11.
        t.localRotationZ = static_cast<float>(i * 7 % 40 - 20);
        const std::string colour = colours[i % 4];
        // Odd indices take tokens, even ones dice. Since the colour also follows the index, tokens
        // come out Green or Blue and dice Red or Yellow, with faces 1, 3 and 5.
        o->AddComponent<ui::Image>()->sprite =
            art::Sprites::Get(i % 2 ? "Token_" + colour : "Dice_" + colour + "_" + std::to_string(i % 6 + 1));
    }
    for (int i = 0; i < 50; ++i) {
        auto* o = engine::GameObject::Create("Text" + std::to_string(i), canvas);
        auto& t = o->transform();
        t.sizeDelta = {200, 50};
        t.anchoredPosition = {static_cast<float>(i % 5 * 210 - 420), static_cast<float>(i / 5 * 170 - 800)};
        auto* text = o->AddComponent<ui::Text>();
        text->text = "Player " + std::to_string(i + 1);
        text->fontSize = 36;
        text->alignment = ui::TextAnchor::MiddleCenter;
        text->color = engine::Color::Black();
    }
}
}  // namespace

static void BM_RenderFrame(benchmark::State& state) {
    host::HeadlessHost headless;
    host::DesktopOptions options;
    options.windowWidth = 540;
    options.windowHeight = 960;
    options.liveInput = false;
    options.sound = false;
    options.renderDriver = "software";
    std::string error;
    auto desktop = host::DesktopHost::Open(headless.device(), options, error);
    if (!desktop) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    BuildScene();
    // One step outside the timed loop, so first-use work stays out of the measurement and the
    // optional screenshot has a frame to save.
    headless.Step();
    if (const char* shot = std::getenv("LUDO_BENCH_SCREENSHOT")) desktop->SaveScreenshot(shot);
    for (auto _ : state) headless.Step();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
#endif
