// A polygon that limits drawing, turned into rectangles of pixels only when it changes or moves.
#pragma once

#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/core/pixel_rect.h"
#include "platform/engine/core/transform.h"

namespace engine {

// Rectangles of the canvas that do not overlap. Never changed once it is in use.
struct Region : Object {
    std::vector<PixelRect> rects;
};

enum class Keep { Inside, Outside };

class PolygonMask {
public:
    PolygonMask() = default;
    PolygonMask(std::vector<Point> corners, Keep keep) : m_corners(std::move(corners)), m_keep(keep) {}

    bool Keeps(Point point) const;
    // The kept pixels of the canvas that also lie in `outer`, when that is given.
    Region* ToRegion(const Transform& toCanvas, const PixelRect& canvas, Region* outer);

private:
    std::vector<Point> m_corners;
    Keep m_keep = Keep::Inside;
    Transform m_toCanvas;
    Ref<Region> m_outer;
    Ref<Region> m_region;
};

}  // namespace engine
