// Compiled with AVX2 on x86-64 (see CMakeLists.txt) and called only where the processor has it; elsewhere it blends
// nothing.
#include "platform/engine/backend/blend_lanes.h"

#if defined(__AVX2__)
#include <immintrin.h>

namespace engine::blend {
namespace {

// Works in 16-bit lanes, one channel each. A product is at most 255 × 255 = 65025, so the low 16
// bits that mullo keeps are the whole of it, and the shift must be the logical one, as the top bit
// is part of the number. Source 200 at alpha 128 over target 100 gives 100 + 49 = 149.
__m256i BlendHalf(__m256i source, __m256i target, __m256i alpha) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(static_cast<short>(kOpaque)), alpha);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(source, alpha), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(target, rest), 8));
}

// The four-pixel blend for eight pixels; each half of the register is worked as that one works its four.
__m256i BlendEight(__m256i source, __m256i target, __m256i alpha, __m256i isClear, __m256i isOpaque) {
    const __m256i zero = _mm256_setzero_si256();
    // Alpha stands in the low 16 bits of its pixel; copied to the upper 16 and then unpacked with
    // itself, it fills all four channel lanes of that pixel.
    const __m256i alphaTwice = _mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16));
    const __m256i opaqueSource = _mm256_or_si256(source, _mm256_set1_epi32(static_cast<int>(kAlphaBits)));
    // Unpacking works within each 128-bit half, so this takes pixels 0, 1, 4 and 5 and the next 2,
    // 3, 6 and 7. The pack below works by halves too and puts them back in order.
    const __m256i low = BlendHalf(_mm256_unpacklo_epi8(opaqueSource, zero), _mm256_unpacklo_epi8(target, zero),
                                  _mm256_unpacklo_epi32(alphaTwice, alphaTwice));
    const __m256i high = BlendHalf(_mm256_unpackhi_epi8(opaqueSource, zero), _mm256_unpackhi_epi8(target, zero),
                                   _mm256_unpackhi_epi32(alphaTwice, alphaTwice));
    // The arithmetic alone would darken the extremes: at alpha 0 a target of 100 comes out as 99,
    // and at alpha 255 a source of 255 as 254. Hence both masks put the untouched pixels back.
    const __m256i kept = _mm256_blendv_epi8(_mm256_packus_epi16(low, high), target, isClear);
    return _mm256_blendv_epi8(kept, source, isOpaque);
}

struct EightLanes {
    static constexpr int kAtOnce = 8;
    static __m256i Load(const Pixel* pixels) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels)); }
    static void Store(Pixel* pixels, __m256i value) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), value); }
    static __m256i Alpha(__m256i pixels) { return _mm256_srli_epi32(pixels, kAlphaShift); }
    static __m256i Equal(__m256i alpha, Pixel value) {
        return _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(static_cast<int>(value)));
    }
    static bool All(__m256i lanes) { return _mm256_movemask_epi8(lanes) == -1; }
    static __m256i Blend(__m256i source, __m256i target, __m256i alpha, __m256i isClear, __m256i isOpaque) {
        return BlendEight(source, target, alpha, isClear, isOpaque);
    }
};

}  // namespace

int BlendEights(const Pixel* source, Pixel* target, int count) {
    return BlendBlocks<EightLanes>(source, target, count);
}

}  // namespace engine::blend
#else
namespace engine::blend {

int BlendEights(const Pixel*, Pixel*, int) {
    return 0;
}

}  // namespace engine::blend
#endif
