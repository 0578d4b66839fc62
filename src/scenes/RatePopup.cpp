/*
 * Puts the rating request together from SceneKit parts: the popup supplies the dimmed layer and
 * the frame, and the stars and buttons hang off that frame. RATE NOW runs the caller's action,
 * while LATER and NEVER go through the button dispatcher.
 */
#include "scenes/RatePopup.h"

#include "engine/GameObject.h"
#include "scenes/SceneButtons.h"
#include "scenes/SceneKit.h"

namespace scenes {

engine::GameObject* RatePopup::Build(const std::string& name, engine::GameObject* parent,
                                     std::function<void()> rateNow) {
    const engine::Vector2 small{260, 110};
    engine::GameObject* rate = SceneKit::Popup(name, parent, {860, 760}, "ENJOYING LUDO?");
    engine::GameObject* frame = rate->Find("Frame");
    engine::GameObject* stars =
        SceneKit::Make("starContainer", SceneKit::Make("starAnimation", frame, {0, 120}, {250, 50}), {}, {0, 50});
    // Star centres fall at x -100, -50, 0, 50 and 100, so the 46-unit stars leave 4 units between
    // neighbours.
    for (int i = 0; i < 5; ++i)
        SceneKit::Picture(SceneKit::Make("star" + std::to_string(i + 1), stars, {-100.f + 50 * i, 0}, {46, 46}),
                          "Icon_Star", engine::Color::FromBytes(255, 210, 40));
    SceneKit::Button("RateNowButton", frame, {0, -40}, {520, 110}, "Button_Green", "RATE NOW", std::move(rateNow));
    SceneKit::Button("LaterButton", frame, {-150, -200}, small, "Button_Blue", "LATER",
                     Handler(&ButtonController::OnRateLaterClicked));
    SceneKit::Button("NeverButton", frame, {150, -200}, small, "Button_Gray", "NEVER",
                     Handler(&ButtonController::OnRateNeverClicked));
    return rate;
}

}  // namespace scenes
