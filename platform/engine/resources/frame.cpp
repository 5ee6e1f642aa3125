/*
 * Measures and divides a rectangle of an image. OpaqueCore and PaintedArea scan the pixels on the
 * first call and keep the result, so the image's pixels must not change after that. The scans add
 * the area's offset to reach the image but answer in the frame's own coordinates. Cut shares the
 * image with the new frame and copies no pixels.
 */
#include "platform/engine/resources/frame.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

// The opaque run through the middle of the area, with the rows above and below in which that run is opaque too.
PixelRect FindOpaqueCore(const Image& image, const PixelRect& area) {
    // Alpha is the top byte, so every value from here up has alpha 255.
    const auto isOpaque = [](std::uint32_t pixel) { return pixel >= 0xFF000000; };
    const auto row = [&](int y) { return image.Row(area.y + y).data() + area.x; };
    const int middle = area.height / 2;
    // The run grows outwards from the middle column and `right` is exclusive: in a row 5 wide with
    // pixels 1 to 3 opaque, it ends as 1 to 4.
    int left = area.width / 2;
    int right = left;
    while (left > 0 && isOpaque(row(middle)[left - 1])) --left;
    while (right < area.width && isOpaque(row(middle)[right])) ++right;

    // An empty run passes for every row, so the result is then 0 wide but of full height.
    const auto runIsOpaque = [&](int y) { return std::all_of(row(y) + left, row(y) + right, isOpaque); };
    int top = middle;
    int bottom = middle;
    while (top > 0 && runIsOpaque(top - 1)) --top;
    while (bottom < area.height && runIsOpaque(bottom)) ++bottom;
    return {left, top, right - left, bottom - top};
}

PixelRect FindPaintedArea(const Image& image, const PixelRect& area) {
    const auto isPainted = [](std::uint32_t pixel) { return pixel != 0; };
    const auto row = [&](int y) { return image.Row(area.y + y).subspan(area.x, area.width); };
    const auto isBlank = [&](int y) { return std::ranges::none_of(row(y), isPainted); };
    int top = 0;
    int bottom = area.height;
    while (top < bottom && isBlank(top)) ++top;
    while (bottom > top && isBlank(bottom - 1)) --bottom;
    int left = area.width;
    int right = 0;
    for (int y = top; y < bottom; ++y) {
        const std::span<const std::uint32_t> pixels = row(y);
        // Looks only left of the best edge so far, so the edge can only move outwards; a row with
        // nothing there leaves it alone.
        left = static_cast<int>(std::find_if(pixels.begin(), pixels.begin() + left, isPainted) - pixels.begin());
        // The same from the right, down to the exclusive edge so far. A last painted pixel at
        // index 6 gives 7.
        const auto last = std::find_if(pixels.rbegin(), pixels.rend() - right, isPainted);
        right = std::max(right, static_cast<int>(pixels.rend() - last));
    }
    // In a blank area left and right still hold their starting values, which would give a negative
    // width.
    return top < bottom ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

}  // namespace

// The image must not be null, as its bounds are read here.
Frame::Frame(Image* image, std::string name) : Frame(image, image->Bounds(), std::move(name)) {}

Frame::Frame(Image* image, PixelRect area, std::string name) : m_image(image), m_area(area), m_name(std::move(name)) {}

PixelRect Frame::OpaqueCore() const {
    if (!m_opaqueCore) m_opaqueCore = FindOpaqueCore(*m_image, m_area);
    return *m_opaqueCore;
}

PixelRect Frame::PaintedArea() const {
    if (!m_paintedArea) m_paintedArea = FindPaintedArea(*m_image, m_area);
    return *m_paintedArea;
}

Ref<Frame> Frame::Cut(PixelRect piece, std::string name) const {
    if (piece.IsEmpty() || piece.x < 0 || piece.y < 0) return nullptr;
    // Subtracts instead of adding x and width, whose sum could overflow. In a frame 100 wide, a
    // piece at x = 80 may be at most 20 wide.
    if (piece.width > m_area.width - piece.x || piece.height > m_area.height - piece.y) return nullptr;
    // The piece moves into image coordinates: x = 10 in a frame that starts at 64 becomes 74.
    return new Frame(m_image, {m_area.x + piece.x, m_area.y + piece.y, piece.width, piece.height}, std::move(name));
}

}  // namespace engine
