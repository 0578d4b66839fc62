#pragma once
// Where the next frame's draw list may draw other pixels than the shown
// one's: the bounds of the commands left out of a longest common
// subsequence of the two lists. Any pixel outside them meets the same
// commands in the same order in both lists, so it keeps its colour. A
// command drawing a fresh texture (FreshTextures.h) matches nothing.
//
// The bounds are clipped to `whole` and merged into at most a few
// rectangles that do not overlap; lists too different to be worth matching
// give `whole`. Equal lists give none.

#include <SDL.h>

#include <vector>

#include "host/desktop/DrawList.h"
#include "host/desktop/FreshTextures.h"

namespace host {

std::vector<SDL_Rect> ChangedAreas(const DrawList& shown, const DrawList& next, const FreshTextures& fresh,
                                   SDL_Rect whole);

}  // namespace host
