#include "platform/engine/resources/frame.h"

namespace engine {
namespace {

bool HasOnlyOpaquePixels(const Image& image, const PixelRect& area) {
    constexpr std::uint32_t kAlphaBits = 0xFF000000;
    for (int y = area.y; y < area.Bottom(); ++y) {
        const std::uint32_t* row = image.Row(y).data();
        for (int x = area.x; x < area.Right(); ++x) {
            if (row[x] < kAlphaBits) return false;
        }
    }
    return true;
}

}  // namespace

Frame::Frame(Image* image, std::string name) : Frame(image, image->Bounds(), std::move(name)) {}

Frame::Frame(Image* image, PixelRect area, std::string name) : m_image(image), m_area(area), m_name(std::move(name)) {}

bool Frame::IsOpaque() const {
    if (!m_opaque) m_opaque = HasOnlyOpaquePixels(*m_image, m_area);
    return *m_opaque;
}

Ref<Frame> Frame::Cut(PixelRect piece, std::string name) const {
    if (piece.IsEmpty() || piece.x < 0 || piece.y < 0) return nullptr;
    if (piece.width > m_area.width - piece.x || piece.height > m_area.height - piece.y) return nullptr;
    return new Frame(m_image, {m_area.x + piece.x, m_area.y + piece.y, piece.width, piece.height}, std::move(name));
}

}  // namespace engine
