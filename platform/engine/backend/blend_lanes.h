// What the blends of several pixels at a time share. The eight-pixel blend is compiled in a file of its own, with the
// processor features that it needs (blend_eights.cpp), so the loop here is a template of internal linkage: each file
// compiles it anew for its own features, and no copy built for one processor can stand in for the other's.
#pragma once

#include <cstdint>

namespace engine::blend {

using Pixel = std::uint32_t;

constexpr int kAlphaShift = 24;
constexpr Pixel kClear = 0;
constexpr Pixel kOpaque = 0xFF;
constexpr Pixel kAlphaBits = kOpaque << kAlphaShift;

// Blends eight pixels at a time, on a processor with AVX2 only, and answers how many from the start it has blended.
int BlendEights(const Pixel* source, Pixel* target, int count);

namespace {

// A block of clear pixels is left as it is, an opaque one copied and any other blended, `Lanes::kAtOnce` pixels at a
// time. Answers how many pixels from the start it has blended, a multiple of those.
template <class Lanes>
int BlendBlocks(const Pixel* source, Pixel* target, int count) {
    int x = 0;
    for (; x + Lanes::kAtOnce <= count; x += Lanes::kAtOnce) {
        const auto from = Lanes::Load(source + x);
        const auto alpha = Lanes::Alpha(from);
        const auto isClear = Lanes::Equal(alpha, kClear);
        if (Lanes::All(isClear)) continue;
        Pixel* to = target + x;
        const auto isOpaque = Lanes::Equal(alpha, kOpaque);
        Lanes::Store(to, Lanes::All(isOpaque) ? from : Lanes::Blend(from, Lanes::Load(to), alpha, isClear, isOpaque));
    }
    return x;
}

}  // namespace
}  // namespace engine::blend
