#pragma once
// Runs a test where there is a display: at once when the process has one
// (DISPLAY set, or already under xvfb-run), else this test alone again in a
// child process under xvfb-run. Skips with a message when neither works.
//
//   TEST(Desktop, Draws) {
//       RUN_WITH_DISPLAY();   // returns when a child did the work (or skips)
//       ... the test, with a display ...
//   }

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fixtures {

inline bool HasProgram(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// What the shell prints for a command, stdout and stderr together; `status`
// gets the exit code.
inline std::string Capture(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    const int raw = pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

struct DisplayRun {
    bool here = false;        // run the body in this process
    std::string skipReason;   // non-empty: skip the test
};

// Decides where the current test runs; a child's failure is reported here.
inline DisplayRun WhereToRun() {
    if (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) return {true, {}};
    if (!HasProgram("xvfb-run")) return {false, "no display and no xvfb-run (package xvfb): desktop test skipped"};
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Tests run in parallel: "xvfb-run -a" can race for a display number, so
    // each child picks its own from its process id, and another if taken or
    // if the server it started was not there for the child to open.
    int status = 0;
    std::string out;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int display = 100 + static_cast<int>((getpid() * 7 + attempt * 131) % 800);
        out = Capture("xvfb-run -n " + std::to_string(display) + " -s '-screen 0 1024x768x24' '" + self +
                          "' --gtest_filter=" + info->test_suite_name() + "." + info->name(),
                      status);
        if (out.find("Xvfb failed to start") == std::string::npos &&
            out.find("no X11 or Wayland display") == std::string::npos)
            break;
    }
    if (out.find("[  SKIPPED ]") != std::string::npos) return {false, "skipped under xvfb-run:\n" + out};
    EXPECT_EQ(status, 0) << out;
    return {};
}

}  // namespace fixtures

#define RUN_WITH_DISPLAY()                                                      \
    do {                                                                        \
        const auto where_ = fixtures::WhereToRun();                             \
        if (!where_.skipReason.empty()) GTEST_SKIP() << where_.skipReason;      \
        if (!where_.here) return;                                               \
    } while (false)
