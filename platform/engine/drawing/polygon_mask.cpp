/*
 * Tests points against a polygon and turns it into pixel rectangles, both by the even-odd rule.
 * Crossings finds where the outline meets a horizontal line: Keeps counts those left of the point,
 * and Rasterise pairs them into runs for each pixel row. ToRegion keeps its result for as long as
 * the map and the outer region stay the same.
 */
#include "platform/engine/drawing/polygon_mask.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where the outline crosses a horizontal line, from left to right.
std::vector<float> Crossings(const std::vector<Point>& corners, float y) {
    std::vector<float> crossings;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point from = corners[index];
        const Point to = corners[(index + 1) % corners.size()];
        // A corner on the line counts once where the outline passes through: of edges from 0 to 5
        // and 5 to 9, only the second crosses y 5. Level edges never count, so nothing is divided
        // by zero.
        if ((from.y <= y) != (to.y <= y)) crossings.push_back(std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
    }
    std::ranges::sort(crossings);
    return crossings;
}

// Joins a run of pixels to the rectangle above it where it can, so that plain areas stay one piece.
void AddRun(std::vector<PixelRect>& rects, const PixelRect& run) {
    if (run.IsEmpty()) return;
    // Only the last rectangle is tried, so rows with two runs are not joined.
    if (!rects.empty() && rects.back().x == run.x && rects.back().width == run.width &&
        rects.back().Bottom() == run.y) {
        ++rects.back().height;
    } else {
        rects.push_back(run);
    }
}

std::vector<PixelRect> Rasterise(const std::vector<Point>& corners, Keep keep, const PixelRect& canvas) {
    const auto right = static_cast<float>(canvas.Right());
    const auto column = [right](float x) { return static_cast<int>(std::lround(std::clamp(x, 0.F, right))); };
    std::vector<PixelRect> rects;
    for (int y = 0; y < canvas.Bottom(); ++y) {
        // The outline is taken at the middle of the pixel row.
        auto edges = Crossings(corners, static_cast<float>(y) + 0.5F);
        if (keep == Keep::Outside) {
            // The canvas edges turn the pairs inside out: 3 and 7 on a width of 10 become 0 to 3
            // and 7 to 10. A crossing left of the canvas clamps to 0 and gives an empty run, which
            // AddRun drops.
            edges.insert(edges.begin(), 0);
            edges.push_back(right);
        }
        for (std::size_t index = 0; index + 1 < edges.size(); index += 2) {
            AddRun(rects, {column(edges[index]), y, column(edges[index + 1]) - column(edges[index]), 1});
        }
    }
    return rects;
}

std::vector<PixelRect> Intersect(const std::vector<PixelRect>& first, const std::vector<PixelRect>& second) {
    std::vector<PixelRect> shared;
    for (const PixelRect& one : first) {
        for (const PixelRect& other : second) {
            // Neither list overlaps itself, so the shared pieces do not overlap either.
            if (const auto piece = one.Intersection(other); !piece.IsEmpty()) shared.push_back(piece);
        }
    }
    return shared;
}

}  // namespace

bool PolygonMask::Keeps(Point point) const {
    // The corners are not mapped here, so the point must be in the polygon's own coordinates.
    const auto toTheLeft = std::ranges::count_if(Crossings(m_corners, point.y), [&](float x) { return x < point.x; });
    return (toTheLeft % 2 == 1) == (m_keep == Keep::Inside);
}

Region* PolygonMask::ToRegion(const Transform& toCanvas, const PixelRect& canvas, Region* outer) {
    // Comparing addresses is enough: regions do not change in use, and the reference held in
    // m_outer keeps that address from going to another.
    if (m_region && m_toCanvas == toCanvas && m_outer.Get() == outer) return m_region;
    m_toCanvas = toCanvas;
    m_outer = outer;
    auto corners = m_corners;
    for (Point& corner : corners) corner = toCanvas.Apply(corner);
    // A new region rather than the old one refilled, since strokes of the last frame may still
    // hold that.
    m_region = new Region;
    m_region->rects = Rasterise(corners, m_keep, canvas);
    if (outer) m_region->rects = Intersect(m_region->rects, outer->rects);
    return m_region;
}

}  // namespace engine
