/*
 * Compares BlendPixels with SDL's own alpha blit, pixel for pixel. Each comparison gives two
 * targets the same content, blends the same source into one with each routine and then compares
 * the whole buffers. BlendPixels returns whether it did the work, and the last test covers the
 * inputs that it must refuse.
 */
#include "platform/engine/backend/blend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/engine/backend/surface.h"

namespace engine {
namespace {

using Pixels = std::vector<std::uint32_t>;

// The surface is a view of the vector's memory, so pixels must be declared, and thus built, first.
// The tests assign only vectors of the same size; a growing one could move the buffer from under
// the surface.
struct Picture {
    Picture(int width, int height, Alpha alpha)
        : pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
          surface(ViewOf(pixels.data(), width, height, width * 4, alpha)) {}

    Pixels pixels;
    Surface surface;
};

// SDL's own blend, as the reference.
void BlitBySdl(const Picture& source, const SDL_Rect& from, Picture& target, SDL_Rect to) {
    // The target rectangle is taken by value because SDL writes the clipped rectangle back into
    // it.
    SDL_SetSurfaceBlendMode(source.surface.get(), SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(source.surface.get(), &from, target.surface.get(), &to), 0);
}

// Each alpha against every pair of source and target values, in each channel and in the target's unused alpha.
TEST(Blend, GivesSdlsPixelsForEveryAlphaSourceAndTarget) {
    constexpr int kSide = 256;
    const SDL_Rect all{0, 0, kSide, kSide};
    Picture source(kSide, kSide, Alpha::Use);
    Picture ours(kSide, kSide, Alpha::Ignore);
    Picture sdls(kSide, kSide, Alpha::Ignore);
    for (std::uint32_t alpha = 0; alpha < kSide; ++alpha) {
        for (std::uint32_t y = 0; y < kSide; ++y) {
            for (std::uint32_t x = 0; x < kSide; ++x) {
                // In red, source x meets target y, so the square holds all 65,536 pairs: pixel (3,
                // 200) blends 3 onto 200.
                source.pixels[y * kSide + x] = alpha << 24 | x << 16 | (255 - x) << 8 | y;
                ours.pixels[y * kSide + x] = (255 - x) << 24 | y << 16 | x << 8 | (255 - y);
            }
        }
        // The previous alpha has changed both targets, so they are refilled and made equal, top
        // byte included, before each comparison.
        sdls.pixels = ours.pixels;
        ASSERT_TRUE(BlendPixels(*source.surface, all, *ours.surface, all));
        BlitBySdl(source, all, sdls, all);
        ASSERT_EQ(ours.pixels, sdls.pixels) << "alpha " << alpha;
    }
}

// Rows of every length up to a few times the pixels blended at once, where neighbours differ in alpha, and
// rectangles inside larger surfaces.
TEST(Blend, GivesSdlsPixelsForMixedRowsAndRectanglesInside) {
    // The fixed seed makes a failing width repeatable.
    std::mt19937 random(7);
    const auto alphaOf = [&] {
        // A quarter are forced to 0 and a quarter to 255, so clear, opaque and partly covered
        // pixels stand side by side.
        const std::uint32_t pick = random() % 4;
        return pick == 0 ? 0 : pick == 1 ? 255 : random() % 256;
    };
    for (int width = 1; width <= 19; ++width) {
        Picture source(width + 3, 4, Alpha::Use);
        Picture ours(width + 5, 6, Alpha::Ignore);
        for (auto& pixel : source.pixels) pixel = alphaOf() << 24 | (random() & 0xFFFFFF);
        for (auto& pixel : ours.pixels) pixel = random();
        Picture sdls(width + 5, 6, Alpha::Ignore);
        sdls.pixels = ours.pixels;
        // Both rectangles leave a margin on every side except below the source's, so comparing the
        // whole target also shows a write outside the rectangle.
        const SDL_Rect from{2, 1, width, 3};
        const SDL_Rect to{4, 2, width, 3};
        ASSERT_TRUE(BlendPixels(*source.surface, from, *ours.surface, to));
        BlitBySdl(source, from, sdls, to);
        EXPECT_EQ(ours.pixels, sdls.pixels) << "width " << width;
    }
}

TEST(Blend, LeavesOtherFormatsAndRectanglesBeyondTheSurfacesToSdl) {
    Picture source(8, 8, Alpha::Use);
    Picture opaque(8, 8, Alpha::Ignore);
    Picture target(8, 8, Alpha::Ignore);
    source.pixels.assign(source.pixels.size(), 0x80FFFFFF);
    const SDL_Rect all{0, 0, 8, 8};
    // The refusals in turn: a source without alpha, a target with alpha, a source rectangle that
    // ends at column 9 of 8, a target rectangle that starts above the top, and two sizes that
    // differ.
    EXPECT_FALSE(BlendPixels(*opaque.surface, all, *target.surface, all));
    EXPECT_FALSE(BlendPixels(*source.surface, all, *source.surface, all));
    EXPECT_FALSE(BlendPixels(*source.surface, {1, 0, 8, 8}, *target.surface, all));
    EXPECT_FALSE(BlendPixels(*source.surface, all, *target.surface, {0, -1, 8, 8}));
    EXPECT_FALSE(BlendPixels(*source.surface, {0, 0, 4, 4}, *target.surface, {0, 0, 4, 5}));
    // Half-transparent white would show on the zeroed target, so a refusal must come before
    // anything is written.
    EXPECT_EQ(target.pixels, Pixels(target.pixels.size(), 0));
}

}  // namespace
}  // namespace engine
