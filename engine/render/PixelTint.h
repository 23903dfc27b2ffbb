// Blends one colour over a rectangle of a 32-bit surface in place, with the same arithmetic as
// SDL's own blended rectangle fill, but many pixels at a time: a see-through fade over the
// whole frame costs a fraction of a millisecond instead of several.
#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Rect;

namespace eng {

/// Whether `tintPixels` can blend into this surface (XRGB8888 or ARGB8888 pixels).
bool canTintPixels(const SDL_Surface* surface);

/// dst = src·a + dst·(1 − a) per channel (rounded down as SDL does: ·/255), alpha too for
/// ARGB8888, over `rect` clipped to the surface. `a` 0 leaves it, 255 fills. The surface is
/// not locked: it must be a plain surface (not RLE-encoded).
void tintPixels(SDL_Surface* surface, const SDL_Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace eng
