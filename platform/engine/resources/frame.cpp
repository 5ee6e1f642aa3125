#include "platform/engine/resources/frame.h"

#include <algorithm>

namespace engine {
namespace {

// The opaque run through the middle of the area, with the rows above and below in which that run is opaque too.
PixelRect FindOpaqueCore(const Image& image, const PixelRect& area) {
    const auto isOpaque = [](std::uint32_t pixel) { return pixel >= 0xFF000000; };
    const auto row = [&](int y) { return image.Row(area.y + y).data() + area.x; };
    const int middle = area.height / 2;
    int left = area.width / 2;
    int right = left;
    while (left > 0 && isOpaque(row(middle)[left - 1])) --left;
    while (right < area.width && isOpaque(row(middle)[right])) ++right;

    const auto runIsOpaque = [&](int y) { return std::all_of(row(y) + left, row(y) + right, isOpaque); };
    int top = middle;
    int bottom = middle;
    while (top > 0 && runIsOpaque(top - 1)) --top;
    while (bottom < area.height && runIsOpaque(bottom)) ++bottom;
    return {left, top, right - left, bottom - top};
}

}  // namespace

Frame::Frame(Image* image, std::string name) : Frame(image, image->Bounds(), std::move(name)) {}

Frame::Frame(Image* image, PixelRect area, std::string name) : m_image(image), m_area(area), m_name(std::move(name)) {}

PixelRect Frame::OpaqueCore() const {
    if (!m_opaqueCore) m_opaqueCore = FindOpaqueCore(*m_image, m_area);
    return *m_opaqueCore;
}

Ref<Frame> Frame::Cut(PixelRect piece, std::string name) const {
    if (piece.IsEmpty() || piece.x < 0 || piece.y < 0) return nullptr;
    if (piece.width > m_area.width - piece.x || piece.height > m_area.height - piece.y) return nullptr;
    return new Frame(m_image, {m_area.x + piece.x, m_area.y + piece.y, piece.width, piece.height}, std::move(name));
}

}  // namespace engine
