#pragma once
// A bar drawn with the immediate-mode GUI, filled by the time since the game
// started: full after 20 s.

#include <memory>

#include "engine/Math.h"
#include "media/ImmediateGui.h"
#include "media/Texture.h"

class ProgressBar : public media::ImmediateGui {
public:
    float barDisplay = 0;
    engine::Vector2 pos{20, 40};
    engine::Vector2 size{60, 20};
    std::shared_ptr<const media::Texture> emptyTex, fullTex;

    void Update() override;
    void OnGUI(media::GuiContext& gui) override;
};
