#pragma once
// What a process has used, from /proc: CPU seconds and resident memory.
// Also raises this process's open-file limit to its hard limit.

#include <sys/types.h>

#include <cstdint>

namespace rooms {

class ProcessStats {
public:
    explicit ProcessStats(pid_t pid) : pid_(pid) {}
    // User and system CPU seconds so far; negative when the process is unknown.
    double CpuSeconds() const;
    std::int64_t ResidentBytes() const;

    // The soft open-file limit raised to the hard one; returns the new soft limit.
    static std::uint64_t RaiseFileLimit();

private:
    pid_t pid_;
};

}  // namespace rooms
