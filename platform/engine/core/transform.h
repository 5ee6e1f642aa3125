// An affine map of the plane: (x, y) -> (a x + c y + tx, b x + d y + ty).
#pragma once

#include <algorithm>

#include "platform/engine/core/geometry.h"

namespace engine {

struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Transform Translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }

    constexpr bool operator==(const Transform&) const = default;
    constexpr Point Apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // The upright box around the mapped rectangle.
    constexpr Rect Apply(const Rect& rect) const {
        const Point corner = Apply(rect.Origin());
        const Point across(a * rect.width, b * rect.width);
        const Point up(c * rect.height, d * rect.height);
        const Point low(std::min(across.x, 0.F) + std::min(up.x, 0.F), std::min(across.y, 0.F) + std::min(up.y, 0.F));
        const Point extent = across + up - low * 2;
        return {corner + low, Size(extent.x, extent.y)};
    }
    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Point origin = Apply(Point(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // A map that flattens the plane has no inverse: it gives one that sends every point far away.
    constexpr Transform Inverse() const {
        constexpr float kFarAway = -1e9F;
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace engine
