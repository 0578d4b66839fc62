#pragma once
// The part of a texture that is surely opaque where it is drawn with linear
// filtering: the largest rectangle inset alike from every edge whose texels
// all have full alpha, less a texel all round for the filter's reach (none
// when the whole texture is opaque). In fractions of the texture's size,
// v0 the top. Sprites with rounded corners keep most of their middle.

#include "media/Texture.h"

namespace host {

struct OpaqueCore {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool whole = false;  // every texel opaque
    bool empty() const { return !(u1 > u0 && v1 > v0); }
};

OpaqueCore FindOpaqueCore(const media::Texture& texture);

}  // namespace host
