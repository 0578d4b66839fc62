#include "match/effects/ProgressBar.h"

#include "engine/Time.h"
#include "media/GuiContext.h"

void ProgressBar::Update() { barDisplay = engine::Time::time() * 0.05f; }

// The filled part is clipped by its own group, so a value past 1 draws a full bar.
void ProgressBar::OnGUI(media::GuiContext& gui) {
    gui.BeginGroup({pos.x, pos.y, size.x, size.y});
    gui.Box({0, 0, size.x, size.y}, emptyTex);
    gui.BeginGroup({0, 0, size.x * barDisplay, size.y});
    gui.Box({0, 0, size.x, size.y}, fullTex);
    gui.EndGroup();
    gui.EndGroup();
}
