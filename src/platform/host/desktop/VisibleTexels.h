#pragma once
// The part of a region of a texture that can show anything when drawn with
// linear filtering: the bounding box of the region's texels and their
// neighbours with any alpha, grown by the filter's reach. Outside it every
// sample has alpha 0, and a blended draw leaves the pixels as they were, so
// a quad trimmed to it draws the same picture. Sprites keep see-through
// margins (a highlighter's frame is see-through in the middle); trimmed,
// they cost the rasteriser only their visible part.

#include <SDL.h>

#include "media/Texture.h"

namespace host {

// `region` and the result in texels, y down; the result lies within
// `region` and is empty (w = 0) when nothing shows.
SDL_Rect VisibleTexels(const media::Texture& texture, SDL_Rect region);

}  // namespace host
