#include "platform/engine/nodes/nine_slice.h"

#include <array>

#include "platform/engine/drawing/painter.h"
#include "platform/engine/drawing/resample.h"
#include "platform/engine/resources/pictures.h"

namespace engine {
namespace {

// Where the three slices of one side begin and end.
using Cuts = std::array<int, 4>;

// Borders that do not fit shrink in proportion.
Cuts CutSide(int length, int first, int last) {
    if (first + last <= length) return {0, first, length - last, length};
    const int meeting = length * first / (first + last);
    return {0, meeting, meeting, length};
}

PixelRect Slice(const Cuts& across, const Cuts& down, std::size_t column, std::size_t row) {
    return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

Ref<Frame> Compose(const Frame& source, const Insets& insets, int width, int height) {
    const Cuts fromAcross = CutSide(source.Area().width, insets.left, insets.right);
    const Cuts fromDown = CutSide(source.Area().height, insets.top, insets.bottom);
    const Cuts toAcross = CutSide(width, insets.left, insets.right);
    const Cuts toDown = CutSide(height, insets.top, insets.bottom);
    const Ref<Image> image = new Image(width, height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (const auto piece = source.Cut(Slice(fromAcross, fromDown, column, row))) {
                Stretch(*piece, *image, Slice(toAcross, toDown, column, row));
            }
        }
    }
    return new Frame(image);
}

Insets Thirds(const Frame* frame) {
    if (!frame) return {};
    const int across = frame->Area().width / 3;
    const int down = frame->Area().height / 3;
    return {across, down, across, down};
}

}  // namespace

NineSlice::NineSlice(const std::string& picture, Size size, std::optional<Insets> insets)
    : m_source(Pictures::Shared().Find(picture)), m_insets(insets.value_or(Thirds(m_source))) {
    SetAnchor(kCenter);
    SetSize(size);
}

void NineSlice::Paint(Painter& painter, int opacity) {
    const Size whole(std::round(Width()), std::round(Height()));
    if (!m_source || !Image::IsUsableSize(whole)) return;
    if (!m_stretched || m_stretched->GetSize() != whole) {
        m_stretched = Compose(*m_source, m_insets, static_cast<int>(whole.width), static_cast<int>(whole.height));
    }
    painter.DrawFrame(*m_stretched, {}, GetColor(), opacity);
}

}  // namespace engine
