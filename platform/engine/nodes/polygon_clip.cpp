/*
 * Hands the painter the same mask that ClipsAway asks, so drawing and taps agree.
 */
#include "platform/engine/nodes/polygon_clip.h"

#include "platform/engine/drawing/painter.h"

namespace engine {

void PolygonClip::ClipChildren(Painter& painter) {
    painter.ClipTo(m_mask);
}

}  // namespace engine
