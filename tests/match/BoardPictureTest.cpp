#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "fixtures/BoardFixture.h"
#include "host/desktop/DesktopHost.h"
#include "media/PngCodec.h"
#include "platform/host/UnderDisplay.h"

namespace {

// How many distinct colours a picture holds (a blank or one-colour frame
// would mean nothing was drawn).
std::size_t Colours(const media::Texture& frame) {
    std::set<std::uint32_t> seen;
    const auto& px = frame.pixels();
    for (std::size_t i = 0; i + 3 < px.size(); i += 4 * 7)
        seen.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
    return seen.size();
}

// Where the pictures go: LUDO_MATCH_SHOTS when set (to look at them), else
// the device's own temporary folder.
std::filesystem::path ShotFolder(const fixtures::BoardFixture& board) {
    const char* folder = std::getenv("LUDO_MATCH_SHOTS");
    return folder != nullptr && *folder ? std::filesystem::path(folder) : board.host.dataDir();
}

// Pictures of a pass-and-play match in progress and of its results screen,
// drawn by the desktop host on the virtual clock.
TEST(BoardPicture, AMatchInProgressAndItsResults) {
    RUN_WITH_DISPLAY();
    fixtures::BoardFixture board("LocalMode", 4, 7);
    std::string error;
    host::DesktopOptions options;
    options.liveInput = false;
    options.sound = false;
    options.renderDriver = "software";
    auto desktop = host::DesktopHost::Open(board.host.device(), options, error);
    ASSERT_NE(desktop, nullptr) << error;
    const auto folder = ShotFolder(board);

    // A few turns in: some tokens out, one seat waiting for its throw.
    ASSERT_TRUE(board.WaitForTheBoard());
    int throws = 0;
    while (throws < 24 && board.host.RunUntil([&] { return board.WaitingDie() || !board.OfferedTokens().empty(); }, 5)) {
        if (board.WaitingDie() != nullptr) {
            board.TapDie(board.gc().GetCurrentPlayerNumber());
            ++throws;
        } else {
            board.TapOfferedToken();
        }
    }
    board.RunFor(0.5);
    auto inProgress = desktop->CaptureFrame();
    ASSERT_NE(inProgress, nullptr);
    EXPECT_GT(Colours(*inProgress), 8u);
    EXPECT_TRUE(desktop->SaveScreenshot((folder / "match-in-progress.png").string()));

    GameController& gc = board.gc();
    gc.CancelInvoke("setDice");
    gc.winnerList = {GameObj::playerData[2], GameObj::playerData[0], GameObj::playerData[3], GameObj::playerData[1]};
    gc.winnerTurnList = {2, 0, 3};
    gc.ShowGameOverScreen("");
    board.RunFor(2.5);
    auto results = desktop->CaptureFrame();
    ASSERT_NE(results, nullptr);
    EXPECT_GT(Colours(*results), 8u);
    EXPECT_TRUE(desktop->SaveScreenshot((folder / "match-results.png").string()));
    desktop.reset();
}

}  // namespace
