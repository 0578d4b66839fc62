#pragma once
// The picture of the whole screen as the player sees it, read at the end of
// a frame, after everything is drawn. A host that draws installs its reader
// (the desktop host: its drawn canvas area); without one, as on the headless
// host, the screen reads as opaque black of the screen's size. The picture is
// always opaque. One per World.
//
//   media::ScreenCapture::Current().ReadAtEndOfFrame([](std::shared_ptr<media::Texture> screen) { ... });

#include <functional>
#include <memory>
#include <vector>

#include "media/Texture.h"

namespace engine {
class World;
}

namespace media {

class ScreenCapture {
public:
    using Reader = std::function<std::shared_ptr<Texture>()>;
    using Done = std::function<void(std::shared_ptr<Texture>)>;

    ScreenCapture();
    ~ScreenCapture();
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    static ScreenCapture& Current();

    // An empty reader goes back to the black screen.
    void SetReader(Reader reader) { reader_ = std::move(reader); }
    // `done` gets the screen after this frame's drawing (after the next
    // frame's when asked between frames).
    void ReadAtEndOfFrame(Done done);
    // The screen now.
    std::shared_ptr<Texture> Read() const;

private:
    void RunWaiting();

    engine::World* world_ = nullptr;
    int phaseHandler_ = -1;
    Reader reader_;
    std::vector<Done> waiting_;
};

}  // namespace media
