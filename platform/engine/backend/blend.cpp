#include "platform/engine/backend/blend.h"

#include <cstdint>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

using Pixel = std::uint32_t;

constexpr int kAlphaShift = 24;
constexpr Pixel kClear = 0;
constexpr Pixel kOpaque = 0xFF;
constexpr Pixel kAlphaBits = kOpaque << kAlphaShift;
constexpr Pixel kEvenChannels = 0x00FF00FF;

// Two channels at a time: no product of a channel reaches the next one.
Pixel BlendPixel(Pixel source, Pixel target) {
    const Pixel alpha = source >> kAlphaShift;
    if (alpha == kClear) return target;
    if (alpha == kOpaque) return source;
    const Pixel rest = kOpaque - alpha;
    const auto part = [](Pixel channels, Pixel weight) {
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
    const __m128i alphaTwice = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i opaqueSource = _mm_or_si128(source, _mm_set1_epi32(static_cast<int>(kAlphaBits)));
    const auto half = [&](__m128i sourceHalf, __m128i targetHalf, __m128i alphaHalf) {
        const __m128i ofSource = _mm_srli_epi16(_mm_mullo_epi16(sourceHalf, alphaHalf), 8);
        const __m128i ofTarget = _mm_srli_epi16(_mm_mullo_epi16(targetHalf, _mm_sub_epi16(full, alphaHalf)), 8);
        return _mm_add_epi16(ofSource, ofTarget);
    };
    const __m128i low = half(_mm_unpacklo_epi8(opaqueSource, zero), _mm_unpacklo_epi8(target, zero),
                             _mm_unpacklo_epi32(alphaTwice, alphaTwice));
    const __m128i high = half(_mm_unpackhi_epi8(opaqueSource, zero), _mm_unpackhi_epi8(target, zero),
                              _mm_unpackhi_epi32(alphaTwice, alphaTwice));
    const __m128i mixed = _mm_packus_epi16(low, high);
    const __m128i kept = _mm_or_si128(_mm_and_si128(isClear, target), _mm_andnot_si128(isClear, mixed));
    return _mm_or_si128(_mm_and_si128(isOpaque, source), _mm_andnot_si128(isOpaque, kept));
}

// Each answers how many pixels from the start it has blended: a multiple of the pixels that it blends at once.
int BlendFours(const Pixel* source, Pixel* target, int count) {
    constexpr int kAtOnce = 4;
    constexpr int kAllLanes = 0xFFFF;
    int x = 0;
    for (; x + kAtOnce <= count; x += kAtOnce) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        const __m128i alpha = _mm_srli_epi32(from, kAlphaShift);
        const __m128i isClear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
        if (_mm_movemask_epi8(isClear) == kAllLanes) continue;
        auto* to = reinterpret_cast<__m128i*>(target + x);
        const __m128i isOpaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(static_cast<int>(kOpaque)));
        if (_mm_movemask_epi8(isOpaque) == kAllLanes) {
            _mm_storeu_si128(to, from);
            continue;
        }
        _mm_storeu_si128(to, BlendFour(from, _mm_loadu_si128(to), alpha, isClear, isOpaque));
    }
    return x;
}

#if defined(__x86_64__)
#define KESTR_AVX2 __attribute__((target("avx2")))

KESTR_AVX2 __m256i BlendHalf(__m256i source, __m256i target, __m256i alpha) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(static_cast<short>(kOpaque)), alpha);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(source, alpha), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(target, rest), 8));
}

// BlendFour for eight pixels; each half of the register is worked as BlendFour works its four.
KESTR_AVX2 __m256i BlendEight(__m256i source, __m256i target, __m256i alpha, __m256i isClear, __m256i isOpaque) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaTwice = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
    const __m256i opaqueSource = _mm256_or_si256(source, _mm256_set1_epi32(static_cast<int>(kAlphaBits)));
    const __m256i low = BlendHalf(_mm256_unpacklo_epi8(opaqueSource, zero), _mm256_unpacklo_epi8(target, zero),
                                  _mm256_unpacklo_epi32(alphaTwice, alphaTwice));
    const __m256i high = BlendHalf(_mm256_unpackhi_epi8(opaqueSource, zero), _mm256_unpackhi_epi8(target, zero),
                                   _mm256_unpackhi_epi32(alphaTwice, alphaTwice));
    const __m256i kept = _mm256_blendv_epi8(_mm256_packus_epi16(low, high), target, isClear);
    return _mm256_blendv_epi8(kept, source, isOpaque);
}

KESTR_AVX2 int BlendEights(const Pixel* source, Pixel* target, int count) {
    constexpr int kAtOnce = 8;
    constexpr int kAllLanes = -1;
    int x = 0;
    for (; x + kAtOnce <= count; x += kAtOnce) {
        const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        const __m256i alpha = _mm256_srli_epi32(from, kAlphaShift);
        const __m256i isClear = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
        if (_mm256_movemask_epi8(isClear) == kAllLanes) continue;
        auto* to = reinterpret_cast<__m256i*>(target + x);
        const __m256i isOpaque = _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(static_cast<int>(kOpaque)));
        if (_mm256_movemask_epi8(isOpaque) == kAllLanes) {
            _mm256_storeu_si256(to, from);
            continue;
        }
        _mm256_storeu_si256(to, BlendEight(from, _mm256_loadu_si256(to), alpha, isClear, isOpaque));
    }
    return x;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#else
int BlendEights(const Pixel*, Pixel*, int) {
    return 0;
}

bool HasAvx2() {
    return false;
}
#endif

// Eight pixels at a time where the processor can, then four, then one.
void BlendRow(const Pixel* source, Pixel* target, int count) {
    int x = HasAvx2() ? BlendEights(source, target, count) : 0;
    x += BlendFours(source + x, target + x, count - x);
    for (; x < count; ++x) target[x] = BlendPixel(source[x], target[x]);
}
#else
void BlendRow(const Pixel* source, Pixel* target, int count) {
    for (int x = 0; x < count; ++x) target[x] = BlendPixel(source[x], target[x]);
}
#endif

bool Holds(const SDL_Surface& surface, const SDL_Rect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.w >= 0 && rect.h >= 0 && rect.w <= surface.w - rect.x &&
           rect.h <= surface.h - rect.y;
}

template <class Row>
Row* RowOf(const SDL_Surface& surface, const SDL_Rect& rect, int y) {
    auto* bytes = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(rect.y + y) * surface.pitch;
    return reinterpret_cast<Row*>(bytes) + rect.x;
}

}  // namespace

bool BlendPixels(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, const SDL_Rect& to) {
    if (source.format->format != SDL_PIXELFORMAT_ARGB8888 || target.format->format != SDL_PIXELFORMAT_RGB888) {
        return false;
    }
    if (SDL_MUSTLOCK(&source) || SDL_MUSTLOCK(&target)) return false;
    if (from.w != to.w || from.h != to.h || !Holds(source, from) || !Holds(target, to)) return false;
    for (int y = 0; y < from.h; ++y) BlendRow(RowOf<const Pixel>(source, from, y), RowOf<Pixel>(target, to, y), from.w);
    return true;
}

}  // namespace engine
