/*
 * Turns fills and frames from node coordinates into strokes in canvas pixels. The transform, clip
 * and region in force are kept in one state, which Apply and ClipTo change and a Scope puts back.
 * Add limits each stroke to the clip and drops those of which nothing shows.
 */
#include "platform/engine/drawing/painter.h"

#include <cmath>

namespace engine {
namespace {

// Pictures sit on whole pixels. Many lie exactly between two, so the bias makes rounding noise fall to one side.
int Snap(float value) {
    // 2.4999 and 2.5001 both become 3; a bias of 0.5 would part them into 2 and 3.
    constexpr float kBias = 0.51F;
    constexpr float kFarOut = 1e6F;
    // The limits come before the cast, which is undefined for values that no int can hold; a NaN
    // ends up at the lower limit.
    return static_cast<int>(std::floor(std::fmin(std::fmax(value, -kFarOut), kFarOut) + kBias));
}

bool IsUpright(const Transform& transform) {
    constexpr float kNegligible = 1e-4F;
    return std::abs(transform.b) < kNegligible && std::abs(transform.c) < kNegligible;
}

}  // namespace

Painter::Painter(int width, int height, std::vector<Stroke>& strokes)
    : m_canvas{0, 0, width, height},
      m_state{{.d = -1, .ty = static_cast<float>(height)}, m_canvas},
      m_strokes(strokes) {}

void Painter::ClipTo(PolygonMask& mask) {
    // The state holds a bare pointer, so the mask must keep its region alive while it clips;
    // strokes take their own reference.
    m_state.region = mask.ToRegion(m_state.toCanvas, m_canvas, m_state.region);
}

void Painter::ClipTo(const Rect& rect) {
    m_state.clip = m_state.clip.Intersection(ToPixels(rect));
}

void Painter::Fill(const Rect& rect, Color color, int opacity) {
    Add(nullptr, {}, ToPixels(rect), color, opacity);
}

void Painter::DrawFrame(Frame& frame, Point corner, Color tint, int opacity) {
    constexpr float kSoftEdges = 2;
    const Size size = frame.GetSize();
    const Transform& map = m_state.toCanvas;
    const Rect box = map.Apply(Rect(corner, size));
    // The frame's rows run downwards, against the node's y: hence the signs of c and d.
    Warp warp{map.a, map.b, -map.c, -map.d};
    Size drawn(std::ceil(box.width) + kSoftEdges, std::ceil(box.height) + kSoftEdges);
    if (IsUpright(map)) {
        drawn = Size(Snap(box.width), Snap(box.height));
        // The scale is bent to fill whole pixels: 101 pixels at half size make 50.5, snapped to
        // 51, so the scale is 51/101. The box has lost the sign, and copysign restores any
        // mirroring.
        warp = {.a = std::copysign(drawn.width / size.width, warp.a),
                .d = std::copysign(drawn.height / size.height, warp.d)};
    }
    if (!Image::IsUsableSize(drawn)) return;
    const Point origin = box.Center() - drawn.Center();
    Add(&frame, warp, {Snap(origin.x), Snap(origin.y), Snap(drawn.width), Snap(drawn.height)}, tint, opacity);
}

PixelRect Painter::ToPixels(const Rect& rect) const {
    const Rect box = m_state.toCanvas.Apply(rect);
    // Edges are snapped rather than sizes, so neighbours meet without a gap: 0 to 10.4 and 10.4 to
    // 20.8 become 0 to 10 and 10 to 21.
    return {Snap(box.x), Snap(box.y), Snap(box.Right()) - Snap(box.x), Snap(box.Top()) - Snap(box.y)};
}

void Painter::Add(Frame* frame, const Warp& warp, const PixelRect& target, Color color, int opacity) {
    const PixelRect visible = target.Intersection(m_state.clip);
    if (!visible.IsEmpty()) m_strokes.push_back({frame, warp, target, visible, m_state.region, color, opacity});
}

}  // namespace engine
