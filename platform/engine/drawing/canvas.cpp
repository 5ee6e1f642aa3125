/*
 * Writes each frame down as a list of strokes, compares it with the previous list and has the
 * blitter redraw the box where they differ. Both Updates first decide whether the target still
 * holds the last picture; if not, Aim points the blitter at it and all is drawn. Aim must come
 * before the first Draw, since it makes the blitter.
 */
#include "platform/engine/drawing/canvas.h"

#include <algorithm>
#include <span>

#include "platform/engine/app/director.h"
#include "platform/engine/backend/blitter.h"
#include "platform/engine/backend/surface.h"
#include "platform/engine/core/stage_revision.h"

namespace engine {
namespace {

// The box around every stroke that came, went or changed.
PixelRect Damage(std::span<const Stroke> before, std::span<const Stroke> after) {
    // Equal tails go first, so that an inserted stroke does not shift all later ones out of step:
    // A B C against A X B C leaves A against A X, and only X counts.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    PixelRect damage;
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index]) continue;
        // The old place counts as well as the new one, since what lay beneath must show again.
        if (index < before.size()) damage = damage.Union(before[index].visible);
        if (index < after.size()) damage = damage.Union(after[index].visible);
    }
    return damage;
}

}  // namespace

Canvas::Canvas() = default;
// Defined here, where Blitter is a complete type, as unique_ptr needs it to destroy one.
Canvas::~Canvas() = default;

PixelRect Canvas::Update() {
    const Size size = Director::Shared().DesignSize();
    const bool renewed = !m_image || Size(m_image->Width(), m_image->Height()) != size || IsOutOfDate();
    if (renewed) m_image = new Image(static_cast<int>(size.width), static_cast<int>(size.height));
    const std::span<std::uint32_t> firstRow = m_image->Row(0);
    // A new image may get the old one's address, so the address alone would not show that its
    // pixels are blank.
    const bool whole = renewed || m_drawnInto != firstRow.data();
    if (whole) Aim(firstRow.data(), static_cast<int>(firstRow.size_bytes()));
    return Draw(whole);
}

PixelRect Canvas::Update(const Borrowed& target, bool kept) {
    m_image = nullptr;
    const bool whole = !kept || m_drawnInto != target.pixels || IsOutOfDate();
    if (whole) Aim(target.pixels, target.pitch);
    return Draw(whole);
}

void Canvas::Follow() {
    // This walk's strokes become the ones to compare with, so the next walk will not find these
    // changes again.
    m_undrawn = m_undrawn.Union(Walk(false));
}

PixelRect Canvas::Draw(bool whole) {
    const PixelRect damage = Walk(whole).Union(std::exchange(m_undrawn, {}));
    // If Walk returned early, the strokes are still those of the last walk, so what Follow left
    // over can be drawn from them.
    if (!damage.IsEmpty()) m_blitter->Draw(m_strokes, damage);
    return damage;
}

// Paints the stage into strokes, and gives the pixels where they differ from the last walk's.
PixelRect Canvas::Walk(bool whole) {
    // The revision is taken before the stage paints, so a change noted during painting leads to
    // another walk.
    const bool noted = StageRevision() != std::exchange(m_drawnRevision, StageRevision());
    if (!whole && !noted && !m_onUnnotedChange) return {};
    std::swap(m_strokes, m_lastStrokes);
    const Size size = Director::Shared().DesignSize();
    Painter painter(static_cast<int>(size.width), static_cast<int>(size.height), m_strokes);
    Director::Shared().Draw(painter);
    const PixelRect damage = whole ? PixelRect{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)}
                                   : Damage(m_lastStrokes, m_strokes);
    if (!whole && !noted && !damage.IsEmpty() && m_onUnnotedChange) m_onUnnotedChange();
    // Empties the list that the next swap hands to the painter, and lets go of the old frames and
    // regions.
    m_lastStrokes.clear();
    return damage;
}

// What was made from the pictures for the old surface is made again.
void Canvas::Aim(void* pixels, int pitch) {
    const Director& director = Director::Shared();
    const Size size = director.DesignSize();
    const PixelRect bounds{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)};
    // The generation catches up here, so the Updates must ask IsOutOfDate before they call Aim.
    if (!m_blitter || IsOutOfDate()) {
        m_surfaceGeneration = director.SurfaceGeneration();
        m_blitter = std::make_unique<Blitter>(bounds.width);
    }
    m_blitter->Aim(ViewOf(pixels, bounds.width, bounds.height, pitch));
    m_drawnInto = pixels;
}

bool Canvas::IsOutOfDate() const {
    return m_surfaceGeneration != Director::Shared().SurfaceGeneration();
}

}  // namespace engine
