/*
 * Registers the "LudoBoard" scene and builds it: canvas, controllers, squares, tokens, yard marks,
 * screens and the online parts. Geometry flows one way: SquareCell turns a square number into a
 * cell of a 15 by 15 grid, and CellToBoard turns the cell into a position around the board's
 * centre. The GameController is shared by the builders, which read sprites and sizes from it and
 * store the objects they make in it. SupplyArt must therefore run first, and the builders after it
 * go from back to front, since later siblings are drawn on top.
 */
#include "scenes/LudoBoardScene.h"

#include <string>

#include "art/Sprites.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frontend/ButtonController.h"
#include "match/GameController.h"
#include "match/GenericAlgorithm.h"
#include "match/PlayerController.h"
#include "match/TileController.h"
#include "match/rules/Board.h"
#include "match/state/AudioController.h"
#include "match/state/EscapeEvent.h"
#include "online/MultiplayerController.h"
#include "online/NetworkManager.h"
#include "scenes/BoardSceneParts.h"
#include "scenes/LudoBoardOnline.h"
#include "scenes/SceneKit.h"
#include "ui/Image.h"

using engine::GameObject;
using engine::Vector2;

namespace scenes {

namespace {

// A straight run of consecutive numbers: square first + i lies at column col + dcol * i and row
// row + drow * i. The run starting at 18 thus goes from cell (6, 5) up to (6, 0) for square 23.
// Column 0 is at the left and row 0 at the top.
struct Arm {
    int first;  // first square number
    int count;
    int col, row;    // cell of the first square
    int dcol, drow;  // step per square
};

// The loop and the home columns as straight runs of cells.
constexpr Arm kRuns[] = {
    {0, 5, 6, 13, 0, -1},  {5, 5, 5, 8, -1, 0},   {10, 3, 0, 8, 0, -1},  {13, 5, 1, 6, 1, 0},
    {18, 6, 6, 5, 0, -1},  {24, 1, 7, 0, 0, 0},   {25, 6, 8, 0, 0, 1},   {31, 5, 9, 6, 1, 0},
    {36, 3, 14, 6, 0, 1},  {39, 5, 13, 8, -1, 0}, {44, 6, 8, 9, 0, 1},   {50, 1, 7, 14, 0, 0},
    {51, 1, 6, 14, 0, 0},  {56, 5, 7, 13, 0, -1}, {65, 5, 1, 7, 1, 0},   {74, 5, 7, 1, 0, 1},
    {83, 5, 13, 7, -1, 0}, {88, 1, 7, 8, 0, 0},   {89, 1, 6, 7, 0, 0},   {90, 1, 7, 6, 0, 0},
    {91, 1, 8, 7, 0, 0},
};

// The top-left cell of the yard of corner 1..4.
constexpr Vector2 kYard[] = {{0, 9}, {0, 0}, {9, 0}, {9, 9}};

// The centre's triangle of corner 1..4 points from the side its home column
// comes from: bottom, left, top, right (its picture has its base at the
// bottom).
constexpr float kTriangleTurn[] = {0, -90, 180, 90};

// Cell (7, 7) is the middle of the grid and maps to (0, 0). The y term is reversed because rows
// count downwards while positions grow upwards: cell (6, 13) lies one square left and six below
// the centre. Fractional cells are allowed.
Vector2 CellToBoard(Vector2 cell) { return {(cell.x - 7) * kSquareSize, (7 - cell.y) * kSquareSize}; }
// Corners count from 1. A yard is six cells wide, so its middle is 2.5 from the centre of its
// first cell: corner 1 gives cell (2.5, 11.5), which is 4.5 squares left of and below the board's
// centre.
Vector2 YardCentre(int corner) { return CellToBoard({kYard[corner - 1].x + 2.5f, kYard[corner - 1].y + 2.5f}); }

// Must run before BuildSquares and BuildTokens: the first reads the start and home sprites from
// the controller, the second the token size and offset.
void SupplyArt(GameController& gc) {
    for (int c = 0; c < 4; ++c) {
        const std::string colour = board::ArtColour(GameObj::COLORS[c]);
        gc.playersImage[c] = gc.loaclModePlayersImage[c] = art::Sprites::Get("Token_" + colour);
        gc.indicator[c] = art::Sprites::Get("Indicator_" + colour);
        gc.layout[c] = art::Sprites::Get("HomeBase_" + colour);
        gc.startSquare[c] = art::Sprites::Get("Square_Start_" + colour);
        gc.homeSquare[c] = art::Sprites::Get("Square_" + colour);
        gc.homeTriangle[c] = art::Sprites::Get("HomeTriangle_" + colour);
        // Trophies go by number, 1 to 4, and not by colour like the sprites above.
        gc.trophy[c] = gc.winTrophy[c] = art::Sprites::Get("Trophy_" + std::to_string(c + 1));
    }
    // The rules' layout values, on this board's scale.
    gc.boardScale = kBoardScale;
    gc.tokenWidthHeight = 46 * kBoardScale;
    gc.tokenOnBoardWidthHeight = 32 * kBoardScale;
    // Negative, since it is measured down from the token's top edge; BuildTokens also derives the
    // token's height from it.
    gc.tokenYPos = -25 * kBoardScale;
}

// Each square in its colour until the corners are dressed: the loop's
// squares plain or starred, a corner's start square and home column in the
// corner's first colour; bases and final squares draw nothing (the yards and
// the centre do).
void BuildSquares(GameObject* board, GameController& gc) {
    GameObject* squares = SceneKit::Make("Tiles", board);
    // The index in this list is the square's number, so every number keeps an entry, even those
    // that draw nothing.
    gc.tiles.assign(rules::kSquareCount, nullptr);
    for (int n = 0; n < rules::kSquareCount; ++n) {
        GameObject* square =
            SceneKit::Make("Tile" + std::to_string(n), squares, CellToBoard(SquareCell(n)), {kSquareSize, kSquareSize});
        auto* tile = square->AddComponent<TileController>();
        tile->isStop = rules::IsSafe(n);
        tile->isHomePath = rules::IsHomeColumn(n);
        tile->isFinalBox = rules::IsFinal(n);
        tile->isHome = rules::IsBase(n);
        tile->isDotEffect = rules::IsPathSquare(n);
        // Bases and final squares still get an object and a TileController; only their picture is
        // transparent, so that the yard or the centre shows through.
        if (tile->isHome || tile->isFinalBox)
            SceneKit::Fill(square, engine::Color::Clear());
        else
            SceneKit::Picture(square, tile->isStop ? "Square_Safe" : "Square");
        GameObject* dot = SceneKit::Make("dot", square, {}, {kSquareSize / 2, kSquareSize / 2});
        // Hidden twice, by a scale of zero and by an alpha of zero, so both have to be raised
        // before the dot is seen.
        dot->transform().localScale = {0, 0, 0};
        SceneKit::Picture(dot, "Circle", engine::Color::White().WithAlpha(0));
        gc.tiles[n] = square;
    }
    for (int j = 1; j <= 4; ++j) {
        // Replaces only the sprite, after all squares exist; the flags set on the tile above stay
        // as they are. The square must have been given an Image in the loop above.
        ui::Image* start = gc.tiles[rules::kStart[j - 1]]->GetComponent<ui::Image>();
        start->sprite = gc.startSquare[j - 1];
        for (int step = 0; step < 5; ++step)
            gc.tiles[rules::kHomeColumn[j - 1] + step]->GetComponent<ui::Image>()->sprite = gc.homeSquare[j - 1];
    }
}

// Stacked from the sheet upwards: yards, highlighters, centre triangles, squares and finally the
// star. Moving BuildSquares earlier would put the yards and triangles over the squares.
GameObject* BuildLayout(GameObject* canvas, GameController& gc) {
    GameObject* board = SceneKit::Make("Layout", canvas, {0, 0}, {kBoardSize, kBoardSize});
    SceneKit::Picture(board, "Board_Sheet");
    gc.Layout = board;
    for (int j = 1; j <= 4; ++j)
        SceneKit::Picture(SceneKit::Make("layout" + std::to_string(j), board, YardCentre(j), {6 * kSquareSize, 6 * kSquareSize}),
                          "HomeBase_" + board::ArtColour(GameObj::COLORS[j - 1]));
    // Kept active but with an alpha of zero, so they show once their alpha is raised, without
    // being activated.
    for (int j = 1; j <= 4; ++j)
        SceneKit::Picture(
            SceneKit::Make("Highlighter" + std::to_string(j), board, YardCentre(j), {6 * kSquareSize, 6 * kSquareSize}),
            "Highlighter", engine::Color::White().WithAlpha(0));
    GameObject* centre = SceneKit::Make("Centre", board, {}, {3 * kSquareSize, 3 * kSquareSize});
    for (int j = 1; j <= 4; ++j) {
        // Each triangle's picture spans the whole centre of 3 by 3 squares, so turning it is
        // enough to bring it to its own side; no offset is needed.
        GameObject* triangle = SceneKit::Make("Triangle" + std::to_string(j), centre, {}, {3 * kSquareSize, 3 * kSquareSize});
        SceneKit::Picture(triangle, "HomeTriangle_" + board::ArtColour(GameObj::COLORS[j - 1]));
        triangle->transform().localRotationZ = kTriangleTurn[j - 1];
    }
    BuildSquares(board, gc);
    SceneKit::Picture(SceneKit::Make("Star", board, {}, {2 * kSquareSize, 2 * kSquareSize}), "Board_Star");
    return board;
}

// One parent for the sixteen tokens: sibling index 15 is the front. A
// token's picture hangs from the top of its rectangle, half the token's
// height down, so that it stands on the token's place.
GameObject* BuildTokens(GameObject* canvas, GameController& gc) {
    // Same size and position as the board's layout, so the positions from CellToBoard hold for
    // tokens as well as for squares.
    GameObject* tokens = SceneKit::Make("Tokens", canvas, {0, 0}, {kBoardSize, kBoardSize});
    const float size = gc.tokenOnBoardWidthHeight;
    for (int j = 1; j <= 4; ++j) {
        // Has to be a reference: the tokens are written into the controller's own array through
        // it, and a copy would be lost.
        auto& set = j == 1 ? gc.Player1 : j == 2 ? gc.Player2 : j == 3 ? gc.Player3 : gc.Player4;
        for (int piece = 0; piece < 4; ++piece) {
            const int base = rules::BaseSquare(j, piece);
            // The height is twice the offset with its sign turned: an offset of -25 gives a height
            // of 50, so the picture, hung 25 below the top, sits on the token's middle.
            GameObject* token = SceneKit::Make("Token" + std::to_string(j) + "_" + std::to_string(piece), tokens,
                                               CellToBoard(SquareCell(base)), {size, -2 * gc.tokenYPos});
            auto* p = token->AddComponent<PlayerController>();
            p->playerNumber = j;
            p->pieceNumber = piece;
            p->homeAt = base;
            // Home and current square start out equal: every piece begins in its yard.
            p->boardPoint = base;
            p->startAt = rules::kStart[j - 1];
            p->finalHomeStartAt = rules::kHomeColumn[j - 1];
            p->finalHomeAt = rules::kFinal[j - 1];
            GameObject* image = SceneKit::Make("Player", token, {gc.tokenXPos, gc.tokenYPos}, {size, size});
            // Without the top anchor, the offset would count from the token's middle and the
            // picture would stand too low.
            image->transform().anchorMin = image->transform().anchorMax = {0.5f, 1};
            SceneKit::Picture(image, "Token_" + board::ArtColour(GameObj::COLORS[j - 1]));
            GameObject* pointer = SceneKit::Make("Indicator", token, {0, 0.9f * size}, {0.6f * size, 0.75f * size});
            SceneKit::Picture(pointer, "Indicator_" + board::ArtColour(GameObj::COLORS[j - 1]))->raycastTarget = false;
            pointer->SetActive(false);
            // Shown when its seat is taken.
            token->SetActive(false);
            set[piece] = token;
        }
    }
    return tokens;
}

// Over the tokens: the exit mark of a seat that left and the trophy of a
// seat that finished, on its yard.
void BuildYardMarks(GameObject* canvas, GameController& gc) {
    GameObject* exits = SceneKit::Make("PlayerExit", canvas, {0, 0}, {kBoardSize, kBoardSize});
    GameObject* trophies = SceneKit::Make("WinnerTrophy", canvas, {0, 0}, {kBoardSize, kBoardSize});
    gc.playerExitObject = exits;
    gc.WinnerTrophy = trophies;
    for (int j = 1; j <= 4; ++j) {
        const std::string k = std::to_string(j);
        // The exit mark is a bare parent with its picture in a child, while the trophy below
        // carries its picture itself.
        GameObject* exit = SceneKit::Make("Exit" + k, exits, YardCentre(j), {3 * kSquareSize, 3 * kSquareSize});
        SceneKit::Picture(SceneKit::Make("img", exit, {}, {3 * kSquareSize, 3 * kSquareSize}), "Icon_Close")->raycastTarget =
            false;
        exit->SetActive(false);
        GameObject* trophy = SceneKit::Make("Winner" + k, trophies, YardCentre(j), {3 * kSquareSize, 3 * kSquareSize});
        // These marks lie over the tokens and must not catch taps aimed at what is beneath them.
        SceneKit::Picture(trophy, "Trophy_1")->raycastTarget = false;
        trophy->SetActive(false);
    }
}

void BuildBoard() {
    GameObject* canvas = SceneKit::Canvas();
    SceneKit::Picture(SceneKit::Layer("Background", canvas, false), "Background");

    GameObject* controllerObject = SceneKit::Make("GameController", canvas);
    auto* gc = controllerObject->AddComponent<GameController>();
    controllerObject->AddComponent<GenericAlgorithm>();
    // Comes before the builders below, which take sprites and sizes from the controller.
    SupplyArt(*gc);

    GameObject* layout = BuildLayout(canvas, *gc);
    GameObject* tokens = BuildTokens(canvas, *gc);
    BuildYardMarks(canvas, *gc);
    // The results show the final board: its squares, tokens and marks.
    gc->ImageObjects = {layout, tokens, gc->playerExitObject, gc->WinnerTrophy};
    board::BuildSeatPanels(canvas, *gc);
    board::BuildLoadingOverlay(canvas, *gc);
    board::BuildOnlineButtons(canvas, *gc);
    board::BuildScreens(canvas, *gc);

    GameObject* online = SceneKit::Make("MultiplayerController", canvas);
    auto* mc = online->AddComponent<MultiplayerController>();
    // Takes the seat icons' positions as they are at this call; icons moved later do not take the
    // online parts with them.
    BuildLudoBoardOnline(canvas, *gc, *mc);
    // Made after the controller, so that its first frame runs after the controller's.
    SceneKit::Make("NetworkManager", canvas)->AddComponent<NetworkManager>();
    SceneKit::Make("AudioController", canvas)->AddComponent<AudioController>()->UseCatalogueClips();
    GameObject* keys = SceneKit::Make("ButtonController", canvas);
    keys->AddComponent<ButtonController>();
    keys->AddComponent<EscapeEvent>();
}

}  // namespace

// Looks through the runs first, then the yards. Square 7 falls in the run starting at 5, two steps
// to the left of (5, 8), and gives (3, 8). A number found in neither gives the centre cell without
// any error.
Vector2 SquareCell(int number) {
    for (const Arm& run : kRuns)
        if (number >= run.first && number < run.first + run.count) {
            const int i = number - run.first;
            return {float(run.col + run.dcol * i), float(run.row + run.drow * i)};
        }
    for (int j = 0; j < rules::kCorners; ++j)
        if (number >= rules::kBaseFirst[j] && number < rules::kBaseFirst[j] + rules::kPieces) {
            // The four places form a 2 by 2 block around the yard's middle, filled row by row at
            // offsets 1.5 and 3.5: in corner 1, i = 3 gives cell (3.5, 12.5).
            const int i = number - rules::kBaseFirst[j];
            return {kYard[j].x + 1.5f + 2 * (i % 2), kYard[j].y + 1.5f + 2 * (i / 2)};
        }
    return {7, 7};
}

// Hands over the builder without calling it, so registering creates no objects; the name is the
// key for loading the scene.
void RegisterLudoBoardScene() { engine::SceneManager::RegisterScene("LudoBoard", BuildBoard); }

}  // namespace scenes
