#pragma once
// One device's preference store: integers and strings by key, held in memory
// and bound to one file. The host creates it, calls Load() once, installs it
// for the game (PlayerPrefs::Install) and calls FlushIfDirty() at the end of
// every frame and on quit; nothing is written from the destructor.
//
// A key holds either an int or a string: setting the other kind replaces it,
// and reading it as the other kind gives the fallback.
//
// A damaged file never stops the game and is never lost: it is moved aside
// to "<path>.bad-YYYYMMDD-HHMMSS" (UTC; the newest five copies are kept) and
// one line logs what was kept and what lost. A file of ours (its header
// line is right) keeps every entry before its first damaged line, and those
// are saved at once; any other file is set aside whole and nothing is read
// from it. A file that cannot be moved aside, or a folder in the file's
// place, is never saved over.

#include <ctime>
#include <functional>
#include <string>

#include "prefs/AtomicFile.h"
#include "prefs/PrefsCodec.h"

namespace prefs {

class PreferenceStore {
public:
    explicit PreferenceStore(std::string path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    const std::string& path() const { return path_; }

    // Replaces the contents with the file's. False when the file existed but
    // was damaged or unusable (the store then holds what could be saved from
    // it, as above); a missing file is a fresh install and loads as empty.
    bool Load();
    // Writes the file when anything changed since the last write. False when
    // the write failed; the store then stays dirty and retries next time.
    bool FlushIfDirty();
    bool isDirty() const { return dirty_; }

    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Tests simulate a crash between writing and renaming with this.
    void SetBeforeRenameHook(AtomicFile::BeforeRename hook) { beforeRename_ = std::move(hook); }
    // Tests fix the time that names the copies of damaged files.
    void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

    static constexpr const char* kBadSuffix = ".bad-";
    static constexpr std::size_t kBadCopiesKept = 5;

private:
    void Set(const std::string& key, PrefValue value);
    // Moves the file aside; `what` says what was wrong and what was read.
    void SetAside(const std::string& what);
    std::string BadCopyName() const;
    void RemoveOldBadCopies() const;

    std::string path_;
    PrefEntries entries_;
    bool dirty_ = false;
    bool lastWriteFailed_ = false;
    bool damagedInPlace_ = false;  // the damaged file could not be moved aside
    AtomicFile::BeforeRename beforeRename_;
    std::function<std::time_t()> clock_;
};

}  // namespace prefs
