#include "host/desktop/ChangedAreas.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace host {
namespace {
// Past this many commands added or dropped, matching costs more than
// redrawing everything would save.
constexpr int kMaxEdits = 256;
constexpr std::size_t kMaxAreas = 8;

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// `r` less `cut`: the bands above and below the cut, and beside it between
// them; up to four rectangles.
std::vector<SDL_Rect> Less(const SDL_Rect& r, const SDL_Rect& cut) {
    SDL_Rect both;
    if (!SDL_IntersectRect(&r, &cut, &both)) return {r};
    std::vector<SDL_Rect> pieces;
    const auto add = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) pieces.push_back({x, y, w, h});
    };
    add(r.x, r.y, r.w, both.y - r.y);
    add(r.x, both.y + both.h, r.w, r.y + r.h - both.y - both.h);
    add(r.x, both.y, both.x - r.x, both.h);
    add(both.x + both.w, both.y, r.x + r.w - both.x - both.w, both.h);
    return pieces;
}

// Adds `r`, the areas kept apart: where it overlaps an area, whichever of
// the two falls into fewer pieces gives way (a frame's sides stay four
// strips). With too many areas, the two whose union adds the fewest pixels
// become one, taking in what it overlaps.
void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect r) {
    std::vector<SDL_Rect> pending{r};
    while (!pending.empty()) {
        SDL_Rect piece = pending.back();
        pending.pop_back();
        bool split = false;
        for (std::size_t i = 0; i < areas.size() && !split;) {
            if (!SDL_HasIntersection(&areas[i], &piece)) {
                ++i;
                continue;
            }
            std::vector<SDL_Rect> pieceLeft = Less(piece, areas[i]), areaLeft = Less(areas[i], piece);
            if (areaLeft.size() < pieceLeft.size()) {
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
                areas.insert(areas.begin() + static_cast<std::ptrdiff_t>(i), areaLeft.begin(), areaLeft.end());
                i += areaLeft.size();
            } else {
                pending.insert(pending.end(), pieceLeft.begin(), pieceLeft.end());
                split = true;
            }
        }
        if (!split) areas.push_back(piece);
    }
    while (areas.size() > kMaxAreas) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestCost = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long long cost = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
                if (cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        SDL_Rect merged = Union(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestI));
        for (auto it = areas.begin(); it != areas.end();) {
            if (SDL_HasIntersection(&*it, &merged)) {
                merged = Union(*it, merged);
                areas.erase(it);
                it = areas.begin();
            } else {
                ++it;
            }
        }
        areas.push_back(merged);
    }
}

// A longest common subsequence of shown[from, from + n) and next[from,
// from + m) by Myers' greedy walk, its commands marked; false when it takes
// more than kMaxEdits edits.
template <class Same>
bool MarkCommonCommands(int from, int n, int m, const Same& same, std::vector<char>& shownKept,
                        std::vector<char>& nextKept) {
    const int limit = std::min(n + m, kMaxEdits);
    const int offset = limit + 1;
    std::vector<int> v(static_cast<std::size_t>(2 * limit + 3), 0);
    std::vector<std::vector<int>> trace;
    int edits = -1;
    for (int d = 0; d <= limit && edits < 0; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            const bool down = k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]);
            int x = down ? v[offset + k + 1] : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && same(from + x, from + y)) ++x, ++y;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (edits < 0) return false;
    // Back from the end, each edit's diagonal run is common.
    int x = n, y = m;
    for (int d = edits; d >= 0; --d) {
        const std::vector<int>& before = trace[static_cast<std::size_t>(d)];
        const int k = x - y;
        int startX = 0, startY = 0;
        if (d > 0) {
            const bool down = k == -d || (k != d && before[offset + k - 1] < before[offset + k + 1]);
            const int previousK = down ? k + 1 : k - 1;
            const int previousX = before[offset + previousK];
            const int previousY = previousX - previousK;
            startX = down ? previousX : previousX + 1;
            startY = down ? previousY + 1 : previousY;
            while (x > startX && y > startY) --x, --y, shownKept[from + x] = nextKept[from + y] = 1;
            x = previousX, y = previousY;
        } else {
            while (x > 0 && y > 0) --x, --y, shownKept[from + x] = nextKept[from + y] = 1;
        }
    }
    return true;
}
}  // namespace

std::vector<SDL_Rect> ChangedAreas(const DrawList& shown, const DrawList& next, const FreshTextures& fresh,
                                   SDL_Rect whole) {
    const int n = static_cast<int>(shown.size()), m = static_cast<int>(next.size());
    const auto same = [&](int i, int j) {
        return shown.Same(i, next, j) && (fresh.empty() || !fresh.Contains(next.TextureOf(j)));
    };
    std::vector<char> shownKept(static_cast<std::size_t>(n), 0), nextKept(static_cast<std::size_t>(m), 0);
    int head = 0;
    while (head < n && head < m && same(head, head)) shownKept[head] = nextKept[head] = 1, ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail))
        shownKept[n - 1 - tail] = nextKept[m - 1 - tail] = 1, ++tail;
    // The middle: shown[head, n - tail) against next[head, m - tail).
    const int shownMiddle = n - head - tail, nextMiddle = m - head - tail;
    if (shownMiddle > 0 && nextMiddle > 0 &&
        !MarkCommonCommands(head, shownMiddle, nextMiddle, same, shownKept, nextKept))
        return {whole};
    std::vector<SDL_Rect> areas;
    const auto addUnkept = [&](const DrawList& list, const std::vector<char>& kept) {
        for (std::size_t i = 0; i < kept.size(); ++i) {
            SDL_Rect r;
            const SDL_Rect bounds = list.Bounds(i);
            if (!kept[i] && SDL_IntersectRect(&bounds, &whole, &r)) AddArea(areas, r);
        }
    };
    addUnkept(shown, shownKept);
    addUnkept(next, nextKept);
    return areas;
}

}  // namespace host
