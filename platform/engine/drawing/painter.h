// What nodes paint with. It touches no pixel: it writes down strokes, which the canvas compares with the last frame's.
#pragma once

#include <vector>

#include "platform/engine/drawing/polygon_mask.h"
#include "platform/engine/drawing/resample.h"

namespace engine {

struct Stroke {
    Ref<Frame> frame;  // Null for a plain fill.
    Warp warp;
    PixelRect target;
    PixelRect visible;  // The part of the target that is not clipped away.
    Ref<Region> region;
    Color color;
    int opacity = kOpaque;

    bool operator==(const Stroke&) const = default;
};

class Painter {
    struct State {
        Transform toCanvas;
        PixelRect clip;
        Region* region = nullptr;
    };

public:
    // Undoes, when it ends, the transforms and clips applied during its life.
    class Scope {
    public:
        explicit Scope(Painter& painter) : m_painter(painter), m_saved(painter.m_state) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_painter.m_state = m_saved; }

    private:
        Painter& m_painter;
        State m_saved;
    };

    Painter(int width, int height, std::vector<Stroke>& strokes);

    void Apply(const Transform& transform) { m_state.toCanvas = m_state.toCanvas * transform; }
    void ClipTo(PolygonMask& mask);
    // These two take the upright box around a turned rectangle.
    void ClipTo(const Rect& rect);
    void Fill(const Rect& rect, Color color, int opacity);
    // At its own size, from its lower left corner.
    void DrawFrame(Frame& frame, Point corner, Color tint, int opacity);

private:
    PixelRect ToPixels(const Rect& rect) const;
    void Add(Frame* frame, const Warp& warp, const PixelRect& target, Color color, int opacity);

    PixelRect m_canvas;
    State m_state;
    std::vector<Stroke>& m_strokes;
};

}  // namespace engine
