#pragma once
// The fonts of the desktop host (DejaVu Sans from the system's font package;
// a font name containing "Bold" takes the bold face, one containing
// "Devanagari", or a text holding Devanagari letters, Lohit Devanagari), the
// measuring that
// ui::Text asks for, and the drawn strings, cached by text, face, size,
// alignment and wrap width. Strings are drawn white; the renderer tints them.
// Counts the bytes its strings' textures hold (4 a pixel) and tells `fresh`
// what it makes.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Math.h"
#include "host/desktop/FreshTextures.h"

namespace host {

class FontLibrary {
public:
    FontLibrary(SDL_Renderer* renderer, FreshTextures& fresh);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool available() const { return !regularPath_.empty(); }

    // The unwrapped size of `text` at `pixelSize`, in pixels.
    engine::Vector2 Measure(std::string_view text, const std::string& font, int pixelSize);

    struct Rendered {
        SDL_Texture* texture = nullptr;  // null for an empty string or no font
        int width = 0, height = 0;
    };
    // `wrapWidth` > 0 breaks lines at that many pixels; `align` 0 left,
    // 1 centre, 2 right.
    Rendered Render(const std::string& text, const std::string& font, int pixelSize, int wrapWidth, int align);

    // Forgets strings not drawn since the last call (once a frame).
    void EndFrame();

    std::size_t bytes() const { return bytes_; }

private:
    enum class Face { Regular, Bold, Devanagari };
    Face FaceOf(const std::string& font, std::string_view text) const;
    const std::string& PathOf(Face face) const;
    TTF_Font* Font(Face face, int pixelSize);

    using Key = std::tuple<std::string, Face, int, int, int>;
    struct Entry {
        Rendered rendered;
        bool used = true;
    };
    SDL_Renderer* renderer_;
    FreshTextures& fresh_;
    std::string regularPath_, boldPath_, devanagariPath_;
    std::map<std::pair<Face, int>, TTF_Font*> fonts_;
    std::map<Key, Entry> strings_;
    std::size_t bytes_ = 0;
};

}  // namespace host
