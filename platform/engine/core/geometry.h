// Points, sizes, rectangles and colours. Units are design points; y runs upwards.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Serves as a position, as an offset between positions and, in the anchors below, as a fraction of
// a size.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Takes any mix of number types, so that layout arithmetic needs no casts.
    constexpr Point(auto atX, auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    // Compares exactly, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    float Length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto across, auto up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Point Center() const { return {width / 2, height / 2}; }
    // One side at or below zero is enough: 5 by 0 is empty.
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
};

// The origin is the lower left corner, because y runs upwards. Rect(10, 20, 30, 40) has its right
// edge at 40, its top at 60 and its center at (25, 40).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(auto left, auto bottom, auto across, auto up) : Rect(Point(left, bottom), Size(across, up)) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Point Origin() const { return {x, y}; }
    constexpr Size GetSize() const { return {width, height}; }
    // Lies in the same coordinates as the origin, whereas Size::Center counts from zero.
    constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
    // The edges count as inside.
    constexpr bool Contains(Point point) const {
        return point.x >= x && point.x <= Right() && point.y >= y && point.y <= Top();
    }
    // Touching is enough: Rect(0, 0, 10, 10) and Rect(10, 0, 5, 5) intersect, since 10 <= 10
    // holds. PixelRect differs here, as its Intersection of such neighbours is empty.
    constexpr bool Intersects(const Rect& other) const {
        return x <= other.Right() && other.x <= Right() && y <= other.Top() && other.y <= Top();
    }
};

// White unless told otherwise. It carries no alpha, so opacity has to travel beside it.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
// Full opacity as a separate number, on the same scale as the colour channels.
inline constexpr int kOpaque = 255;

// Anchors, as fractions of a node's size.
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottomCenter{0.5, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kMiddleLeft{0, 0.5};
inline constexpr Point kCenter{0.5, 0.5};
inline constexpr Point kMiddleRight{1, 0.5};
// As y runs upwards, 1 is the top. On a node of 200 by 100 this anchor is the point (0, 100), and
// kBottomCenter is (100, 0).
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTopCenter{0.5, 1};
inline constexpr Point kTopRight{1, 1};

}  // namespace engine
