#pragma once
// The file that the analytics and push stand-ins write what they were told
// to, one line per call ("service<TAB>what"), in the device's data folder.
// Tests read it back.

#include <string>
#include <vector>

namespace sdk {

class EventLog {
public:
    static constexpr const char* kFileName = "sdk-events.log";

    // Appends to the file of the calling thread's data folder.
    static void Write(const std::string& service, const std::string& what);
    static std::string Path();
    // The lines of the calling thread's file, or of the one in `dataDir`.
    static std::vector<std::string> Read();
    static std::vector<std::string> Read(const std::string& dataDir);
};

}  // namespace sdk
