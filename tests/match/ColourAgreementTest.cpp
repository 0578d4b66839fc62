// Every seat is shown in one colour: its hub and icon, its die's roll, its
// tokens and its corner's art, and a tap on its turn moves its own tokens;
// every corner's start square, home column and centre triangle agree with
// its yard.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/BoardFixture.h"
#include "ui/Image.h"

namespace {

struct ColourCase {
    const char* mode;
    int seats;
    std::vector<std::string> colours;  // the chosen colour, or the local players' colours
};

std::vector<ColourCase> Cases() {
    std::vector<ColourCase> cases;
    for (int seats : {2, 3, 4})
        for (const char* colour : {"BLUE", "RED", "GREEN", "YELLOW"}) cases.push_back({"ComputerMode", seats, {colour}});
    for (int seats : {2, 3, 4}) {
        cases.push_back({"LocalMode", seats, {"BLUE", "RED", "GREEN", "YELLOW"}});
        cases.push_back({"LocalMode", seats, {"YELLOW", "GREEN", "BLUE", "RED"}});
    }
    return cases;
}

// The colour index that seat `s` is to be shown in.
int ExpectedColour(const ColourCase& c, int s) {
    if (std::string(c.mode) == "LocalMode") return GameObj::GetColorIndex(c.colours[static_cast<std::size_t>(s)]);
    const int chosen = GameObj::GetColorIndex(c.colours[0]);
    return c.seats == 2 ? (chosen + 2 * s) % 4 : (chosen + s) % 4;
}

const ui::Image* ImageAt(engine::GameObject* parent, const std::string& path) {
    engine::GameObject* object = parent != nullptr ? parent->Find(path) : nullptr;
    return object != nullptr ? object->GetComponent<ui::Image>() : nullptr;
}

TEST(ColourAgreement, EachSeatsHubIconDieTokensAndCornerShowItsColourAndItsTurnMovesItsTokens) {
    for (const ColourCase& c : Cases()) {
        std::string name = std::string(c.mode) + " " + std::to_string(c.seats);
        for (const auto& colour : c.colours) name += " " + colour;
        SCOPED_TRACE(name);
        fixtures::BoardFixture board(c.mode, c.seats, 1, [&] {
            if (std::string(c.mode) == "ComputerMode") {
                GameObj::SelectedColor = c.colours[0];
                return;
            }
            for (std::size_t i = 0; i < c.colours.size(); ++i) GameObj::playerData[i].Color = c.colours[i];
        });
        GameController& gc = board.gc();
        ASSERT_EQ(gc.numOfPlayer, c.seats);
        for (int s = 0; s < c.seats; ++s) {
            SCOPED_TRACE("seat " + std::to_string(s));
            const int x = ExpectedColour(c, s);
            const int corner = c.seats == 2 ? 1 + 2 * s : s + 1;
            const media::SpritePtr& face = gc.playersImage[static_cast<std::size_t>(x)];
            EXPECT_EQ(gc.playColor[static_cast<std::size_t>(s)], GameObj::COLORS[static_cast<std::size_t>(x)]);
            EXPECT_EQ(ImageAt(gc.bgHubs[corner - 1], "player")->sprite, face) << "hub";
            EXPECT_EQ(ImageAt(gc.playerIcons[corner - 1], "player")->sprite, face) << "icon";
            const ui::Image* art = ImageAt(gc.Layout, "layout" + std::to_string(corner));
            EXPECT_EQ(art->sprite, gc.layout[static_cast<std::size_t>(x)]) << "corner art";
            EXPECT_EQ(art->color, engine::Color::White()) << "the corner art's colour is its sprite's";
            for (int piece = 0; piece < 4; ++piece) {
                // The token that a tap on this seat's turn moves.
                const PlayerController* token = gc.getPlayer(piece, gc.playerColor[static_cast<std::size_t>(s)]);
                ASSERT_NE(token, nullptr);
                EXPECT_EQ(token->playerNumber, corner);
                EXPECT_EQ(token->color, GameObj::COLORS[static_cast<std::size_t>(x)]);
                const ui::Image* image = ImageAt(const_cast<engine::GameObject*>(&token->gameObject()), "Player");
                EXPECT_EQ(image->sprite, face) << "token " << piece;
                EXPECT_EQ(image->color, engine::Color::White()) << "the token's colour is its sprite's";
            }
        }
        // Every corner, seated or not: its start square, home column and
        // centre triangle in its yard's colour.
        for (int corner = 1; corner <= 4; ++corner) {
            SCOPED_TRACE("corner " + std::to_string(corner));
            const media::SpritePtr& yard = ImageAt(gc.Layout, "layout" + std::to_string(corner))->sprite;
            std::size_t x = 0;
            while (x < 4 && gc.layout[x] != yard) ++x;
            ASSERT_LT(x, 4u) << "the yard shows a colour's art";
            auto square = [&](int number) { return gc.tiles[static_cast<std::size_t>(number)]->GetComponent<ui::Image>()->sprite; };
            EXPECT_EQ(square(rules::kStart[corner - 1]), gc.startSquare[x]) << "start square";
            for (int step = 0; step < 5; ++step)
                EXPECT_EQ(square(rules::kHomeColumn[corner - 1] + step), gc.homeSquare[x]) << "home column " << step;
            EXPECT_EQ(ImageAt(gc.Layout, "Centre/Triangle" + std::to_string(corner))->sprite, gc.homeTriangle[x]);
        }
    }
}

}  // namespace
