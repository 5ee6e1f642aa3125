// A rectangle of whole pixels, counted from the top left as in picture files.
#pragma once

#include <algorithm>
#include <compare>

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // Orders by x, then y, width and height: a sorting order, not a comparison of areas.
    constexpr auto operator<=>(const PixelRect&) const = default;
    // The first column outside: with x 2 and width 3, columns 2 to 4 are covered and this is 5.
    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Without the test, two negative sides would multiply to a positive count.
    constexpr int PixelCount() const { return IsEmpty() ? 0 : width * height; }

    constexpr PixelRect MovedBy(int right, int down) const { return {x + right, y + down, width, height}; }
    // Without overlap a side comes out at zero or below, as 4 - 6 = -2, so test the result with
    // IsEmpty.
    constexpr PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }
    constexpr PixelRect Union(const PixelRect& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        const int left = std::min(x, other.x);
        const int top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }
};

}  // namespace engine
