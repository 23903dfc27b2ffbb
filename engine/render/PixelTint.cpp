#include "engine/render/PixelTint.h"

#include <SDL.h>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace {
// x / 255 rounded down, exact for every x below 65536.
inline uint32_t div255(uint32_t x) { return (x * 0x8081u) >> 23; }

struct Tint {
    uint32_t add[4];  // per byte of a pixel, lowest first: what the colour adds
    uint32_t keep;    // how much of the old value stays (255 − a)
    uint32_t mask;    // the bytes written (the unused byte of XRGB8888 is written as 0)
};

inline uint32_t blendPixel(uint32_t d, const Tint& t) {
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        const uint32_t v = (d >> (8 * k)) & 0xffu;
        out |= (div255(t.keep * v) + t.add[k]) << (8 * k);
    }
    return out & t.mask;
}
}  // namespace

bool canTintPixels(const SDL_Surface* s) {
    return s && s->pixels && s->format &&
           (s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888) &&
           !(s->flags & SDL_RLEACCEL);
}

void tintPixels(SDL_Surface* s, const SDL_Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!canTintPixels(s) || a == 0) return;
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, s->w), y1 = std::min(rect.y + rect.h, s->h);
    if (x0 >= x1 || y0 >= y1) return;
    const bool argb = s->format->format == SDL_PIXELFORMAT_ARGB8888;
    // SDL premultiplies the colour by its alpha and keeps (255 − a)/255 of what was there;
    // alpha itself becomes a + dst·(255 − a)/255.
    Tint t{{div255(b * uint32_t{a}), div255(g * uint32_t{a}), div255(r * uint32_t{a}), argb ? a : 0u},
           255u - a,
           argb ? 0xffffffffu : 0x00ffffffu};
    for (int y = y0; y < y1; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        int x = x0;
#if defined(__SSE2__)
        const __m128i keep = _mm_set1_epi16(static_cast<short>(t.keep));
        const __m128i add =
            _mm_setr_epi16(static_cast<short>(t.add[0]), static_cast<short>(t.add[1]), static_cast<short>(t.add[2]),
                           static_cast<short>(t.add[3]), static_cast<short>(t.add[0]), static_cast<short>(t.add[1]),
                           static_cast<short>(t.add[2]), static_cast<short>(t.add[3]));
        const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
        const __m128i mask = _mm_set1_epi32(static_cast<int>(t.mask));
        const __m128i zero = _mm_setzero_si128();
        for (; x + 4 <= x1; x += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            auto half = [&](__m128i h) {
                // keep · v is at most 65025: its quotient by 255 is (p · 0x8081) >> 23.
                const __m128i p = _mm_mullo_epi16(h, keep);
                return _mm_add_epi16(_mm_srli_epi16(_mm_mulhi_epu16(p, magic), 7), add);
            };
            const __m128i lo = half(_mm_unpacklo_epi8(v, zero)), hi = half(_mm_unpackhi_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_and_si128(_mm_packus_epi16(lo, hi), mask));
        }
#endif
        for (; x < x1; ++x) row[x] = blendPixel(row[x], t);
    }
}

}  // namespace eng
