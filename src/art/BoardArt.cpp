#include "art/BoardArt.h"

#include "art/Palette.h"

namespace art {
namespace {
constexpr float C = BoardArt::kCell;

enum class CellKind { Plain, Coloured, Safe, Start };

// One square of the track at (x, y), `C` wide.
void DrawCell(Painter& p, float x, float y, CellKind kind, Color seat) {
    const engine::Rect area{x, y, C, C};
    const Color fill = kind == CellKind::Coloured || kind == CellKind::Start ? seat : Palette::Paper();
    p.Shape(Painter::RoundedRect(x + 1, y + 1, C - 2, C - 2, 6), Paint::Solid(Palette::Line()), 1, area);
    p.Shape(Painter::RoundedRect(x + 3, y + 3, C - 6, C - 6, 5),
            Paint::Vertical(Shade(fill, -0.12f), fill, y, y + C), 1, area);
    if (kind == CellKind::Safe)
        p.Shape(Painter::Star(x + C / 2, y + C / 2 + 2, C * 0.34f, C * 0.15f, 5), Paint::Solid(Hex(0xB8BEC8)), 1, area);
    if (kind == CellKind::Start)
        p.Shape(Painter::Star(x + C / 2, y + C / 2 + 2, C * 0.34f, C * 0.15f, 5),
                Paint::Solid(Color{1, 1, 1, 0.85f}), 1, area);
}

std::shared_ptr<media::Texture> Cell(CellKind kind, Color seat) {
    Painter p(BoardArt::kCell, BoardArt::kCell);
    DrawCell(p, 0, 0, kind, seat);
    return p.Finish();
}

// A seat's 6 x 6 corner with its four token places, at (x, y).
void DrawHomeBase(Painter& p, float x, float y, Color seat) {
    const float size = 6 * C;
    const engine::Rect area{x, y, size, size};
    p.Shape(Painter::RoundedRect(x + 2, y + 2, size - 4, size - 4, 22),
            Paint::Vertical(Shade(seat, -0.15f), Shade(seat, 0.12f), y, y + size), 1, area);
    const float inset = C * 0.9f;
    p.Shape(Painter::RoundedRect(x + inset, y + inset + 4, size - 2 * inset, size - 2 * inset, 26),
            Paint::Solid(Color{0, 0, 0, 0.18f}), 6, area);
    p.Shape(Painter::RoundedRect(x + inset, y + inset, size - 2 * inset, size - 2 * inset, 26),
            Paint::Solid(Palette::Paper()), 1, area);
    for (int i = 0; i < 4; ++i) {
        // One square from the middle: where the board puts the base squares.
        const float cx = x + size / 2 + (i % 2 ? 1.f : -1.f) * C;
        const float cy = y + size / 2 + (i / 2 ? 1.f : -1.f) * C;
        p.Shape(Painter::Circle(cx, cy + 2, C * 0.55f), Paint::Solid(Color{0, 0, 0, 0.15f}), 3, area);
        p.Shape(Painter::Circle(cx, cy, C * 0.55f), Paint::Vertical(Shade(seat, -0.35f), seat, cy - C / 2, cy + C / 2), 1,
                area);
        p.Shape(Painter::Circle(cx, cy, C * 0.33f), Paint::Solid(Shade(seat, -0.55f)), 1, area);
    }
}

// The star in the middle of the board, on a white disc.
void DrawCentreStar(Painter& p, float cx, float cy) {
    const engine::Rect area{cx - C, cy - C, 2 * C, 2 * C};
    p.Shape(Painter::Circle(cx, cy, C * 0.55f), Paint::Solid(Color{1, 1, 1, 0.9f}), 1, area);
    p.Shape(Painter::Star(cx, cy + 2, C * 0.42f, C * 0.19f, 5), Paint::Solid(Palette::Gold()), 1, area);
}

// Grid positions of the corners and their entries: red top left, green top
// right, yellow bottom right, blue bottom left (clockwise play).
struct Corner {
    int baseCol, baseRow;
    int startCol, startRow;
    int safeCol, safeRow;
    int homeDx, homeDy;  // home column: from the outer end inwards
    int homeCol, homeRow;
};
constexpr Corner kCorners[4] = {
    {0, 0, 1, 6, 2, 8, 1, 0, 1, 7},     // red
    {9, 0, 8, 1, 6, 2, 0, 1, 7, 1},     // green
    {9, 9, 13, 8, 12, 6, -1, 0, 13, 7},  // yellow
    {0, 9, 6, 13, 8, 12, 0, -1, 7, 13},  // blue
};

bool OnTrack(int col, int row) {
    const bool midCols = col >= 6 && col <= 8, midRows = row >= 6 && row <= 8;
    return (midCols || midRows) && !(midCols && midRows);
}

// The whole board; without `coloured`, only its track and centre star, for
// pictures that lay the corners' own art over it.
std::shared_ptr<media::Texture> Board(bool coloured) {
    const int size = 15 * BoardArt::kCell;
    Painter p(size, size);
    p.Shape(Painter::RoundedRect(0, 0, size, size, 28), Paint::Solid(Hex(0xE9EDF2)));
    const auto& seats = Palette::Seats();
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col) {
            if (!OnTrack(col, row)) continue;
            CellKind kind = CellKind::Plain;
            Color seat = Palette::Paper();
            for (int s = 0; s < 4; ++s) {
                const Corner& k = kCorners[s];
                if (col == k.startCol && row == k.startRow)
                    kind = coloured ? CellKind::Start : CellKind::Safe, seat = seats[s].base;
                if (col == k.safeCol && row == k.safeRow) kind = CellKind::Safe;
                for (int i = 0; i < 5 && coloured; ++i)
                    if (col == k.homeCol + i * k.homeDx && row == k.homeRow + i * k.homeDy)
                        kind = CellKind::Coloured, seat = seats[s].base;
            }
            DrawCell(p, col * C, row * C, kind, seat);
        }
    const float mid = 7.5f * C;
    if (!coloured) {
        DrawCentreStar(p, mid, mid);
        return p.Finish();
    }
    for (int s = 0; s < 4; ++s) DrawHomeBase(p, kCorners[s].baseCol * C, kCorners[s].baseRow * C, seats[s].base);
    // The centre: four triangles pointing at the middle, each in the colour
    // of the home column that ends there.
    const float c0 = 6 * C, c1 = 9 * C;
    const engine::Rect centre{c0, c0, 3 * C, 3 * C};
    const Vector2 m{mid, mid};
    const Vector2 tri[4][2] = {{{c0, c0}, {c0, c1}}, {{c0, c0}, {c1, c0}}, {{c1, c0}, {c1, c1}}, {{c0, c1}, {c1, c1}}};
    for (int s = 0; s < 4; ++s)
        p.Shape(Painter::Polygon({tri[s][0], tri[s][1], m}),
                Paint{Shade(seats[s].base, -0.1f), Shade(seats[s].base, 0.15f), (tri[s][0] + tri[s][1]) / 2, m}, 1,
                centre);
    DrawCentreStar(p, mid, mid);
    return p.Finish();
}

// The centre's triangle of one colour, for the 3 x 3 squares of the centre:
// its base on the bottom edge, its tip in the middle (turned for the other
// sides).
std::shared_ptr<media::Texture> HomeTriangle(Color seat) {
    Painter p(3 * BoardArt::kCell, 3 * BoardArt::kCell);
    const float s = 3 * C, mid = 1.5f * C;
    p.Shape(Painter::Polygon({{0, s}, {s, s}, {mid, mid}}),
            Paint{Shade(seat, 0.1f), Shade(seat, -0.15f), {mid, s}, {mid, mid}});
    return p.Finish();
}

// The board under its squares: a light rounded sheet.
std::shared_ptr<media::Texture> BoardSheet() {
    const int size = 15 * BoardArt::kCell;
    Painter p(size, size);
    p.Shape(Painter::RoundedRect(0, 0, size, size, 28), Paint::Solid(Hex(0xE9EDF2)));
    return p.Finish();
}
}  // namespace

void BoardArt::Register(SpriteRegistry& registry) {
    registry.Add("Board", [] { return Board(true); });
    registry.Add("Board_Plain", [] { return Board(false); });
    registry.Add("Board_Sheet", BoardSheet);
    registry.Add("Board_Star", [] {
        Painter p(2 * kCell, 2 * kCell);
        DrawCentreStar(p, kCell, kCell);
        return p.Finish();
    });
    registry.Add("Square", [] { return Cell(CellKind::Plain, Palette::Paper()); });
    registry.Add("Square_Safe", [] { return Cell(CellKind::Safe, Palette::Paper()); });
    for (const auto& seat : Palette::Seats()) {
        const Color c = seat.base;
        registry.Add(std::string("Square_") + seat.name, [c] { return Cell(CellKind::Coloured, c); });
        registry.Add(std::string("Square_Start_") + seat.name, [c] { return Cell(CellKind::Start, c); });
        registry.Add(std::string("HomeTriangle_") + seat.name, [c] { return HomeTriangle(c); });
        registry.Add(std::string("HomeBase_") + seat.name, [c] {
            Painter p(6 * kCell, 6 * kCell);
            DrawHomeBase(p, 0, 0, c);
            return p.Finish();
        });
    }
}

}  // namespace art
