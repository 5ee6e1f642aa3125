/*
 * Blends a rectangle of pixels with alpha onto an equally large rectangle of an opaque surface.
 * BlendPixels checks formats, locking and bounds before it writes anything, then hands over row by
 * row. Each row is done in the widest blocks the processor allows, and the rest in smaller ones.
 * The block and single-pixel paths must round alike, or the seams between them would show.
 */
#include "platform/engine/backend/blend.h"

#include "platform/engine/backend/blend_lanes.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

using blend::kAlphaBits;
using blend::kAlphaShift;
using blend::kClear;
using blend::kOpaque;
using blend::Pixel;

// Selects blue and red; shifting a pixel right by 8 first brings green and alpha into the same
// places.
constexpr Pixel kEvenChannels = 0x00FF00FF;

// Two channels at a time: no product of a channel reaches the next one.
Pixel BlendPixel(Pixel source, Pixel target) {
    const Pixel alpha = source >> kAlphaShift;
    // These two cases also keep the result exact. The weights add up to 255 but the shift divides
    // by 256, so a clear source would turn a target channel of 100 into 99.
    if (alpha == kClear) return target;
    if (alpha == kOpaque) return source;
    const Pixel rest = kOpaque - alpha;
    const auto part = [](Pixel channels, Pixel weight) {
        // The shift leaves the low bits of the upper product between the two channels, and the
        // second mask removes them. For source 200, target 100 and alpha 128, the parts are 100
        // and 49, giving 149.
        return ((channels & kEvenChannels) * weight >> 8) & kEvenChannels;
    };
    source |= kAlphaBits;
    return part(source, alpha) + part(target, rest) + (part(source >> 8, alpha) << 8) + (part(target >> 8, rest) << 8);
}

#if defined(__SSE2__)
// The same for four pixels, in sixteen bits a channel.
__m128i BlendFour(__m128i source, __m128i target, __m128i alpha, __m128i isClear, __m128i isOpaque) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(static_cast<short>(kOpaque));
    // Copies the alpha into both halves of its 32 bits; the unpacking below doubles that again, so
    // all four channels of a pixel meet the same weight.
    const __m128i alphaTwice = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i opaqueSource = _mm_or_si128(source, _mm_set1_epi32(static_cast<int>(kAlphaBits)));
    const auto half = [&](__m128i sourceHalf, __m128i targetHalf, __m128i alphaHalf) {
        // The low sixteen bits hold the whole product, at most 255 * 255 = 65025, and the shift is
        // unsigned.
        const __m128i ofSource = _mm_srli_epi16(_mm_mullo_epi16(sourceHalf, alphaHalf), 8);
        const __m128i ofTarget = _mm_srli_epi16(_mm_mullo_epi16(targetHalf, _mm_sub_epi16(full, alphaHalf)), 8);
        return _mm_add_epi16(ofSource, ofTarget);
    };
    const __m128i low = half(_mm_unpacklo_epi8(opaqueSource, zero), _mm_unpacklo_epi8(target, zero),
                             _mm_unpacklo_epi32(alphaTwice, alphaTwice));
    const __m128i high = half(_mm_unpackhi_epi8(opaqueSource, zero), _mm_unpackhi_epi8(target, zero),
                              _mm_unpackhi_epi32(alphaTwice, alphaTwice));
    const __m128i mixed = _mm_packus_epi16(low, high);
    // Lanes have no early return, so the masks pick the untouched target or source afterwards,
    // matching the shortcuts in BlendPixel.
    const __m128i kept = _mm_or_si128(_mm_and_si128(isClear, target), _mm_andnot_si128(isClear, mixed));
    return _mm_or_si128(_mm_and_si128(isOpaque, source), _mm_andnot_si128(isOpaque, kept));
}

// Loads and stores are the unaligned kind, since a rectangle may begin at any pixel of a row.
struct FourLanes {
    static constexpr int kAtOnce = 4;
    static __m128i Load(const Pixel* pixels) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)); }
    static void Store(Pixel* pixels, __m128i value) { _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), value); }
    static __m128i Alpha(__m128i pixels) { return _mm_srli_epi32(pixels, kAlphaShift); }
    static __m128i Equal(__m128i alpha, Pixel value) {
        return _mm_cmpeq_epi32(alpha, _mm_set1_epi32(static_cast<int>(value)));
    }
    static bool All(__m128i lanes) { return _mm_movemask_epi8(lanes) == 0xFFFF; }
    static __m128i Blend(__m128i source, __m128i target, __m128i alpha, __m128i isClear, __m128i isOpaque) {
        return BlendFour(source, target, alpha, isClear, isOpaque);
    }
};

#if defined(__x86_64__)
bool HasAvx2() {
    // Static, so the processor is asked only once and not for each row.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
bool HasAvx2() {
    return false;
}
#endif

// Eight pixels at a time where the processor can, then four, then one.
void BlendRow(const Pixel* source, Pixel* target, int count) {
    // `x` counts the pixels already done. With AVX2, a row of 15 is split into 8, 4 and 3.
    int x = HasAvx2() ? blend::BlendEights(source, target, count) : 0;
    x += blend::BlendBlocks<FourLanes>(source + x, target + x, count - x);
    for (; x < count; ++x) target[x] = BlendPixel(source[x], target[x]);
}
#else
void BlendRow(const Pixel* source, Pixel* target, int count) {
    for (int x = 0; x < count; ++x) target[x] = BlendPixel(source[x], target[x]);
}
#endif

bool Holds(const SDL_Surface& surface, const SDL_Rect& rect) {
    // Subtracts instead of adding x and w, which could overflow for huge rectangles; x is known
    // not to be negative by then. In a surface 100 wide, x = 90 allows a width of up to 10.
    return rect.x >= 0 && rect.y >= 0 && rect.w >= 0 && rect.h >= 0 && rect.w <= surface.w - rect.x &&
           rect.h <= surface.h - rect.y;
}

template <class Row>
Row* RowOf(const SDL_Surface& surface, const SDL_Rect& rect, int y) {
    // The pitch is in bytes and may include padding, so rows are stepped in bytes and only the
    // column in pixels. The cast widens before multiplying.
    auto* bytes = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(rect.y + y) * surface.pitch;
    return reinterpret_cast<Row*>(bytes) + rect.x;
}

}  // namespace

bool BlendPixels(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, const SDL_Rect& to) {
    if (source.format->format != SDL_PIXELFORMAT_ARGB8888 || target.format->format != SDL_PIXELFORMAT_RGB888) {
        return false;
    }
    // The pixels are read and written directly, without locking, so surfaces that need a lock are
    // refused.
    if (SDL_MUSTLOCK(&source) || SDL_MUSTLOCK(&target)) return false;
    if (from.w != to.w || from.h != to.h || !Holds(source, from) || !Holds(target, to)) return false;
    for (int y = 0; y < from.h; ++y) BlendRow(RowOf<const Pixel>(source, from, y), RowOf<Pixel>(target, to, y), from.w);
    return true;
}

}  // namespace engine
