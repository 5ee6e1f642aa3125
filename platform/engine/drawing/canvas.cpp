#include "platform/engine/drawing/canvas.h"

#include <algorithm>
#include <span>

#include "platform/engine/app/director.h"
#include "platform/engine/backend/blitter.h"

namespace engine {
namespace {

// The box around every stroke that came, went or changed.
PixelRect Damage(std::span<const Stroke> before, std::span<const Stroke> after) {
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    PixelRect damage;
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index]) continue;
        if (index < before.size()) damage = damage.Union(before[index].visible);
        if (index < after.size()) damage = damage.Union(after[index].visible);
    }
    return damage;
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

PixelRect Canvas::Update() {
    const bool renewed = RenewSurface();
    std::swap(m_strokes, m_lastStrokes);
    Painter painter(m_image->Width(), m_image->Height(), m_strokes);
    Director::Shared().Draw(painter);
    const PixelRect damage = renewed ? m_image->Bounds() : Damage(m_lastStrokes, m_strokes);
    if (!damage.IsEmpty()) m_blitter->Draw(m_strokes, damage);
    m_lastStrokes.clear();
    return damage;
}

bool Canvas::RenewSurface() {
    const Director& director = Director::Shared();
    const Size size = director.DesignSize();
    if (m_image && Size(m_image->Width(), m_image->Height()) == size &&
        m_surfaceGeneration == director.SurfaceGeneration()) {
        return false;
    }
    m_surfaceGeneration = director.SurfaceGeneration();
    m_image = new Image(static_cast<int>(size.width), static_cast<int>(size.height));
    m_blitter = std::make_unique<Blitter>(*m_image);
    return true;
}

}  // namespace engine
