// Shows a share of a picture: a bar from the left, or a sector that starts at twelve o'clock. Anchored at its centre.
#pragma once

#include <string>

#include "platform/engine/drawing/polygon_mask.h"
#include "platform/engine/nodes/node.h"
#include "platform/engine/resources/frame.h"

namespace engine {

enum class ProgressShape { Bar, Clockwise, CounterClockwise };

class Progress : public Node {
public:
    static constexpr float kFull = 100;

    // Starts at 0 percent.
    Progress(const std::string& picture, ProgressShape shape);

    float Percent() const { return m_percent; }
    void SetPercent(float percent);

protected:
    void Paint(Painter& painter, int opacity) override;

private:
    Ref<Frame> m_frame;
    ProgressShape m_shape;
    float m_percent = 0;
    PolygonMask m_sector;
};

}  // namespace engine
