// Shows its children only inside a polygon, or only outside it. What is clipped away takes no tap.
#pragma once

#include <vector>

#include "platform/engine/drawing/polygon_mask.h"
#include "platform/engine/nodes/node.h"

namespace engine {

class PolygonClip : public Node {
public:
    PolygonClip(std::vector<Point> corners, Keep keep) : m_mask(std::move(corners), keep) {}

protected:
    void ClipChildren(Painter& painter) override;
    bool ClipsAway(Point local) const override { return !m_mask.Keeps(local); }

private:
    PolygonMask m_mask;
};

}  // namespace engine
