/*
 * Queues requests for the screen and answers them together from one Render phase handler, which is
 * registered at the first request and removed by the destructor. A phaseHandler_ of -1 means that
 * none is registered yet.
 */
#include "media/ScreenCapture.h"

#include "app/Screen.h"
#include "engine/World.h"

namespace media {

ScreenCapture::ScreenCapture() : world_(engine::World::CurrentOrNull()) {}

ScreenCapture::~ScreenCapture() {
    if (world_ != nullptr && phaseHandler_ >= 0) world_->RemovePhaseHandler(phaseHandler_);
}

ScreenCapture& ScreenCapture::Current() { return engine::World::Current().Service<ScreenCapture>(); }

void ScreenCapture::ReadAtEndOfFrame(Done done) {
    waiting_.push_back(std::move(done));
    // Added on first use, so it comes after a drawing host's own handler.
    if (world_ != nullptr && phaseHandler_ < 0)
        phaseHandler_ = world_->AddPhaseHandler(engine::FramePhase::Render, [this] { RunWaiting(); });
}

std::shared_ptr<Texture> ScreenCapture::Read() const {
    std::shared_ptr<Texture> screen = reader_ ? reader_() : nullptr;
    if (!screen) {
        screen = std::make_shared<Texture>(app::Screen::width(), app::Screen::height());
        screen->Fill(engine::Color::Black());
        return screen;
    }
    std::vector<std::uint8_t>& pixels = screen->pixels();
    // Alpha is byte 3 of each 4-byte pixel; it is overwritten in the reader's own texture, not in
    // a copy.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    screen->MarkChanged();
    return screen;
}

void ScreenCapture::RunWaiting() {
    if (waiting_.empty()) return;
    const std::shared_ptr<Texture> screen = Read();
    std::vector<Done> waiting;
    // Emptied before the callbacks run, so that one may ask again: its request joins the next
    // batch and does not grow the vector being looped over. The callbacks share one texture, so a
    // change made by one is seen by those after it.
    waiting.swap(waiting_);
    for (Done& done : waiting) done(screen);
}

}  // namespace media
