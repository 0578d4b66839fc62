#pragma once
// Hands work from an SDK's worker threads to the device's thread: Post may be
// called from any thread; the posted calls run, in posting order, in the
// input phase of the device's next frame. One queue per World:
// MainThreadQueue::Current(). A Poster keeps working after the World is gone
// (its calls are then dropped).

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
class World;
}

namespace sdk {

class MainThreadQueue {
public:
    using Call = std::function<void()>;

    // Shared between the queue and the threads that post to it.
    class Poster {
    public:
        void Post(Call call);

    private:
        friend class MainThreadQueue;
        std::mutex mutex_;
        std::vector<Call> calls_;
        bool closed_ = false;
    };

    MainThreadQueue();
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    static MainThreadQueue& Current();

    std::shared_ptr<Poster> poster() const { return poster_; }
    void Post(Call call) { poster_->Post(std::move(call)); }
    // Runs what has been posted so far.
    void Drain();

private:
    std::shared_ptr<Poster> poster_;
    engine::World* world_ = nullptr;
    int phaseHandler_ = -1;
};

}  // namespace sdk
