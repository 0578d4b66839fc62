#pragma once
// Replaces a file so that a crash or a failure at any point leaves either the
// complete old file or the complete new one: the bytes go to "<path>.tmp" in
// the same folder, are synced, renamed over the path, and the folder is synced
// so the rename itself survives a power cut. The file is private to the user
// (mode 0600): the preference store holds the per-user server key.

#include <functional>
#include <string>

namespace prefs {

class AtomicFile {
public:
    // Runs after the temporary file is complete and synced, just before the
    // rename; returning false stops the write there, as a crash would (tests).
    using BeforeRename = std::function<bool(const std::string& tempPath)>;

    static std::string TempPath(const std::string& path) { return path + ".tmp"; }

    // False (with `error` set) when the file could not be replaced; the old
    // file is then untouched.
    static bool Write(const std::string& path, const std::string& contents, std::string& error,
                      const BeforeRename& beforeRename = {});
};

}  // namespace prefs
