// Each corner of the board is one colour: its yard, its start square, its
// home column and its triangle in the centre.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/BoardFixture.h"
#include "ui/Image.h"

namespace {

// Returns the shared pointer itself, so the comparisons below ask for the very same sprite, not
// for one that looks alike.
const media::SpritePtr& SpriteOf(engine::GameObject* object) { return object->GetComponent<ui::Image>()->sprite; }

TEST(BoardDress, EachCornersStartSquareHomeColumnAndCentreTakeItsYardsColour) {
    struct Case {
        const char* mode;
        int seats;
        std::vector<std::string> colours;  // the chosen colour, or the local players' colours
    };
    // One colour stands for the player's choice in a computer match, four for the local players.
    // The local cases name four colours even with two or three seats, because the corners without
    // a seat are dressed as well.
    const Case cases[] = {
        {"ComputerMode", 2, {"YELLOW"}},
        {"ComputerMode", 4, {"RED"}},
        {"LocalMode", 2, {"GREEN", "BLUE", "YELLOW", "RED"}},
        {"LocalMode", 3, {"YELLOW", "GREEN", "BLUE", "RED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.seats) + " " + c.colours[0]);
        // The colours are set in the callback because the board is already dressed when the
        // constructor returns: the checks below run without a single frame.
        fixtures::BoardFixture board(c.mode, c.seats, 1, [&] {
            if (c.colours.size() == 1) GameObj::SelectedColor = c.colours[0];
            for (std::size_t i = 0; c.colours.size() > 1 && i < c.colours.size(); ++i)
                GameObj::playerData[i].Color = c.colours[i];
        });
        GameController& gc = board.gc();
        std::vector<int> seen;
        for (int corner = 1; corner <= 4; ++corner) {
            SCOPED_TRACE("corner " + std::to_string(corner));
            const media::SpritePtr& yard = SpriteOf(gc.Layout->Find("layout" + std::to_string(corner)));
            // The yard's place in gc.layout is its colour index, and the same index must then fit
            // the start square, home column and triangle. The -1 stays when no art matches, and
            // the ASSERT stops there before it becomes an array index.
            int x = -1;
            for (int i = 0; i < 4; ++i)
                if (gc.layout[static_cast<std::size_t>(i)] == yard) x = i;
            ASSERT_GE(x, 0) << "the yard shows a colour's art";
            seen.push_back(x);
            const auto ux = static_cast<std::size_t>(x);
            EXPECT_EQ(SpriteOf(gc.tiles[static_cast<std::size_t>(rules::kStart[corner - 1])]), gc.startSquare[ux]);
            for (int step = 0; step < 5; ++step)
                EXPECT_EQ(SpriteOf(gc.tiles[static_cast<std::size_t>(rules::kHomeColumn[corner - 1] + step)]),
                          gc.homeSquare[ux])
                    << "home column square " << step;
            EXPECT_EQ(SpriteOf(gc.Layout->Find("Centre/Triangle" + std::to_string(corner))), gc.homeTriangle[ux]);
        }
        // A corner can agree with itself while two corners share a colour, so the four indices
        // must also be 0 to 3 without a repeat.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3})) << "four corners, four colours";
    }
}

}  // namespace
