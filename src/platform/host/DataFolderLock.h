#pragma once
// One running game per data folder: an exclusive flock on "ludo.lock" in the
// folder, held while this object lives (the kernel drops it when the process
// ends, however it ends). The game executable takes it before its device
// reads anything; tests that reopen a folder in one process do not.

#include <string>

namespace host {

class DataFolderLock {
public:
    enum class State { Held, InUse, Unavailable };

    // Creates the folder when missing. Unavailable when the folder or the
    // lock file cannot be made; the game then runs on its unusable folder.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State state() const { return state_; }

    static constexpr const char* kFileName = "ludo.lock";

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace host
