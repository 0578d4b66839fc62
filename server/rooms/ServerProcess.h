#pragma once
// A `ludo-rooms` process started for tests and benchmarks: the command (the
// binary, or a launcher such as taskset before it) and its options, with
// "--port 0" added so it takes a free loopback port; its log is kept in a
// file, and it is stopped when the object goes.

#include <sys/types.h>

#include <string>
#include <vector>

namespace rooms {

class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& command);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Sends SIGTERM and waits up to 20 s for the process to end (then kills it);
    // its exit status, or -1 when a signal ended it or it had to be killed.
    int Stop();
    unsigned port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string Log() const;
    bool LogContains(const std::string& text) const { return Log().find(text) != std::string::npos; }

private:
    pid_t pid_ = -1;
    unsigned port_ = 0;
    std::string logPath_;
};

}  // namespace rooms
