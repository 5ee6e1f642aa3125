// The picture of the stage at design size. Only the part that differs from the last frame is drawn again.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/drawing/painter.h"

namespace engine {

class Blitter;

class Canvas {
public:
    Canvas();
    ~Canvas();

    // Gives the pixels that were drawn; empty when nothing had changed.
    PixelRect Update();
    // Valid after the first Update. Its alpha means nothing.
    Image& GetImage() const { return *m_image; }

private:
    bool RenewSurface();

    Ref<Image> m_image;
    std::unique_ptr<Blitter> m_blitter;
    int m_surfaceGeneration = 0;
    std::vector<Stroke> m_strokes;
    std::vector<Stroke> m_lastStrokes;
};

}  // namespace engine
