// Smooth scaling, mirroring and turning of pictures.
#pragma once

#include <compare>

#include "platform/engine/resources/frame.h"

namespace engine {

// The linear part of a Transform in pixels, y downwards, applied about the centre of a picture.
struct Warp {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;

    auto operator<=>(const Warp&) const = default;
    bool IsUpright() const { return b == 0 && c == 0; }
};

// The warped frame in the middle of a new picture of the given size.
Ref<Frame> Resample(const Frame& source, const Warp& warp, int width, int height);

// Fills a rectangle of the image with the frame.
void Stretch(const Frame& source, Image& target, const PixelRect& area);

}  // namespace engine
