#pragma once
// Takes the pictures of a device's screens: a desktop window of the device's
// screen size that draws only when a picture is taken, so the walk between
// pictures runs at headless speed. Pictures go to LUDO_SCREENSHOT_DIR as
// <name>.png; a picture that shows no more than a few colours is a failure.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/Application.h"
#include "app/Screen.h"
#include "host/desktop/DesktopHost.h"

namespace screenshots {

class Camera {
public:
    explicit Camera(host::Device& device) {
        const char* folder = std::getenv("LUDO_SCREENSHOT_DIR");
        if (folder == nullptr || *folder == '\0') {
            ADD_FAILURE() << "LUDO_SCREENSHOT_DIR names no folder";
            return;
        }
        folder_ = folder;
        std::filesystem::create_directories(folder_);
        host::DesktopOptions options;
        options.windowWidth = app::Screen::width();
        options.windowHeight = app::Screen::height();
        options.liveInput = false;
        options.sound = false;
        options.drawEveryFrame = false;
        std::string error;
        desktop_ = host::DesktopHost::Open(device, options, error);
        if (!desktop_) ADD_FAILURE() << "no window: " << error;
    }

    void Shoot(const std::string& name) {
        if (!desktop_) return;
        const auto frame = desktop_->CaptureFrame();
        std::set<std::uint32_t> colours;
        const auto& px = frame->pixels();
        for (std::size_t i = 0; i + 3 < px.size(); i += 4 * 13) colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
        EXPECT_GT(colours.size(), 8u) << name << " looks blank";
        const std::string file = (folder_ / (name + ".png")).string();
        EXPECT_TRUE(desktop_->SaveScreenshot(file)) << file;
        std::printf("screenshot %s\n", file.c_str());
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<host::DesktopHost> desktop_;
};

}  // namespace screenshots
