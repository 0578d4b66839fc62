/*
 * Finds the fonts on the system, measures texts and turns them into textures, keeping both open
 * fonts and drawn strings for reuse. Measure() and Render() pick the face with the same FaceOf(),
 * so a text is measured in the font it is drawn with. Render() marks the strings asked for, and
 * EndFrame() destroys those not marked since its last call. The textures belong to the library and
 * its renderer, so the library must go before the renderer does.
 */
#include "host/desktop/FontLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"

namespace host {
namespace {
constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                        "/usr/share/fonts/dejavu", "/usr/share/fonts/truetype/lohit-devanagari"};

// The first folder holding the file wins; an empty string means that none does.
std::string FindFont(const char* file) {
    for (const char* folder : kFontFolders) {
        std::error_code ec;
        auto path = std::filesystem::path(folder) / file;
        // With the error code given, an unreadable folder counts as not found instead of throwing.
        if (std::filesystem::exists(path, ec)) return path.string();
    }
    return {};
}

std::size_t BytesOf(const FontLibrary::Rendered& r) { return static_cast<std::size_t>(r.width) * r.height * 4; }

bool Names(const std::string& font, const char* upper, const char* lower) {
    return font.find(upper) != std::string::npos || font.find(lower) != std::string::npos;
}
}  // namespace

// Devanagari letters (U+0900 to U+097F) start with the bytes E0 A4 or E0 A5.
bool HasDevanagari(std::string_view text) {
    // Adding to i, rather than subtracting from size(), keeps an empty text from wrapping round to
    // a huge bound. The casts matter where char is signed, as 0xE0 would then be negative.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) == 0xE0 &&
            (static_cast<unsigned char>(text[i + 1]) == 0xA4 || static_cast<unsigned char>(text[i + 1]) == 0xA5))
            return true;
    return false;
}

// A text holding Devanagari takes that face whatever font it names: names
// and toasts in Hindi have no font of their own.
FontLibrary::Face FontLibrary::FaceOf(const std::string& font, std::string_view text) const {
    // Tested before bold, so a Hindi text in a bold font still gets the face that has its letters.
    // Without that font installed the named one is used.
    if (!devanagariPath_.empty() && (Names(font, "Devanagari", "devanagari") || HasDevanagari(text)))
        return Face::Devanagari;
    return Names(font, "Bold", "bold") ? Face::Bold : Face::Regular;
}

const std::string& FontLibrary::PathOf(Face face) const {
    switch (face) {
        case Face::Bold: return boldPath_;
        case Face::Devanagari: return devanagariPath_;
        case Face::Regular: break;
    }
    return regularPath_;
}

FontLibrary::FontLibrary(SDL_Renderer* renderer, FreshTextures& fresh) : renderer_(renderer), fresh_(fresh) {
    regularPath_ = FindFont("DejaVuSans.ttf");
    boldPath_ = FindFont("DejaVuSans-Bold.ttf");
    // Bold texts fall back to the regular file rather than vanish.
    if (boldPath_.empty()) boldPath_ = regularPath_;
    devanagariPath_ = FindFont("Lohit-Devanagari.ttf");
    if (regularPath_.empty())
        engine::LogWarning("desktop: no DejaVu Sans font (package fonts-dejavu-core); texts are not drawn");
}

FontLibrary::~FontLibrary() {
    for (auto& [key, entry] : strings_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::Font(Face face, int pixelSize) {
    if (!available()) return nullptr;
    // Sizes outside the range share the entry at its end: 0 opens as 1, 5000 as 1000.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    // A font that fails to open stays in the map as null, so the error is logged once and the file
    // is not tried again for each text.
    auto [it, added] = fonts_.try_emplace({face, pixelSize}, nullptr);
    if (added) {
        it->second = TTF_OpenFont(PathOf(face).c_str(), pixelSize);
        if (!it->second) engine::LogError("desktop: cannot open the font: ", TTF_GetError());
        // Devanagari letters join into clusters only when shaped as that script.
        if (it->second && face == Face::Devanagari) TTF_SetFontScriptName(it->second, "Deva");
    }
    return it->second;
}

engine::Vector2 FontLibrary::Measure(std::string_view text, const std::string& font, int pixelSize) {
    TTF_Font* f = Font(FaceOf(font, text), pixelSize);
    if (!f || text.empty()) return {0, 0};
    int widest = 0, lines = 0;
    std::size_t start = 0;
    // Runs once more after a final line break, so "ab\n" counts two lines. An empty line adds
    // height but no width. Long lines are not wrapped here.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line(text.substr(start, end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        ++lines;
        start = end + 1;
    }
    return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(f))};
}

FontLibrary::Rendered FontLibrary::Render(const std::string& text, const std::string& font, int pixelSize,
                                          int wrapWidth, int align) {
    if (text.empty()) return {};
    const Face face = FaceOf(font, text);
    // The key holds the face, not the font's name, so names that lead to the same face share one
    // texture. Negative wrap widths count as 0, which breaks lines only at line breaks.
    Key key{text, face, pixelSize, std::max(0, wrapWidth), align};
    if (auto it = strings_.find(key); it != strings_.end()) {
        it->second.used = true;
        return it->second.rendered;
    }
    // The entry is made before the drawing is tried: a text that fails leaves an empty one, which
    // answers later requests without another attempt or warning.
    Entry& entry = strings_[key];
    TTF_Font* f = Font(face, pixelSize);
    if (!f) return {};
    // Alignment is a setting of the shared font, so it is set again before each string.
    TTF_SetFontWrappedAlign(f, align == 1 ? TTF_WRAPPED_ALIGN_CENTER
                               : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                            : TTF_WRAPPED_ALIGN_LEFT);
    // Drawn in white so that multiplying by a tint gives any colour, and one texture serves them
    // all.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, std::max(0, wrapWidth));
    if (!surface) {
        engine::LogWarning("desktop: cannot draw a text: ", TTF_GetError());
        return {};
    }
    entry.rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.rendered.width = surface->w;
    entry.rendered.height = surface->h;
    SDL_FreeSurface(surface);
    // Bytes are counted only for a texture that exists; EndFrame() subtracts under the same
    // condition, which keeps the total right.
    if (entry.rendered.texture) {
        SDL_SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
        bytes_ += BytesOf(entry.rendered);
        fresh_.Add(entry.rendered.texture);
    }
    return entry.rendered;
}

void FontLibrary::EndFrame() {
    for (auto it = strings_.begin(); it != strings_.end();) {
        // A string must be asked for again between two calls to survive; the pointer Render() gave
        // out for any other is dead from here on.
        if (!it->second.used) {
            if (it->second.rendered.texture) {
                SDL_DestroyTexture(it->second.rendered.texture);
                bytes_ -= BytesOf(it->second.rendered);
            }
            it = strings_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace host
