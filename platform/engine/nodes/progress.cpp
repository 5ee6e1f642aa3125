/*
 * Shows part of a picture by clipping, while the frame itself is drawn whole. SetPercent builds
 * the sector for the two round shapes when the value changes, and Paint only applies it. A bar
 * needs no stored mask, since its rectangle follows from the percentage at each paint.
 */
#include "platform/engine/nodes/progress.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/drawing/painter.h"
#include "platform/engine/resources/pictures.h"

namespace engine {
namespace {

// A fan that covers so many turns of the picture; negative turns run counter-clockwise.
std::vector<Point> SectorCorners(Size size, float turns) {
    constexpr int kSegments = 8;
    // Longer than the half diagonal, even halfway along the straight edge between two fan corners,
    // so the fan reaches past the picture's corners.
    const float reach = size.width + size.height;
    std::vector<Point> corners{size.Center()};
    for (int segment = 0; segment <= kSegments; ++segment) {
        // Sine for x and cosine for y put angle 0 at the top. With 0.25 turns the last corner lies
        // at 90 degrees, straight to the right.
        const double angle = 2 * std::numbers::pi * turns * segment / kSegments;
        corners.push_back(size.Center() + Point(std::sin(angle), std::cos(angle)) * reach);
    }
    return corners;
}

}  // namespace

Progress::Progress(const std::string& picture, ProgressShape shape)
    : m_frame(Pictures::Shared().Find(picture)), m_shape(shape) {
    SetAnchor(kCenter);
    if (m_frame) SetSize(m_frame->GetSize());
}

void Progress::SetPercent(float percent) {
    percent = std::clamp(percent, 0.F, kFull);
    if (!ChangeShown(m_percent, percent) || m_shape == ProgressShape::Bar) return;
    const float turns = (m_shape == ProgressShape::Clockwise ? percent : -percent) / kFull;
    m_sector = PolygonMask(SectorCorners(GetSize(), turns), Keep::Inside);
}

void Progress::Paint(Painter& painter, int opacity) {
    if (!m_frame || m_percent == 0) return;
    const Painter::Scope scope(painter);
    if (m_shape == ProgressShape::Bar) {
        painter.ClipTo(Rect(0, 0, Width() * m_percent / kFull, Height()));
    } else if (m_percent < kFull) {
        // At 100 percent the sector is skipped and the picture is drawn unclipped.
        painter.ClipTo(m_sector);
    }
    painter.DrawFrame(*m_frame, {}, GetColor(), opacity);
}

}  // namespace engine
