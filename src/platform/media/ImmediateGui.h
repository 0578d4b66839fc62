#pragma once
// A behaviour that draws with the immediate-mode GUI: its OnGUI runs once a
// frame while it is live, in the Gui phase (World.h, after the end-of-frame
// step and before rendering), in the order the components were made.
//
//   class ProgressBar : public media::ImmediateGui {
//       void OnGUI(media::GuiContext& gui) override { gui.Box({20, 40, 60, 20}, emptyTex); }
//   };

#include "engine/Behaviour.h"
#include "media/GuiContext.h"

namespace media {

class GuiSystem;

class ImmediateGui : public engine::Behaviour {
public:
    ImmediateGui();
    ImmediateGui(const ImmediateGui& other);
    ~ImmediateGui() override;

    virtual void OnGUI(GuiContext& gui) = 0;

private:
    GuiSystem* system_;
};

}  // namespace media
