// The picture of the stage at design size. Only the part that differs from the last frame is drawn again.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/drawing/painter.h"

namespace engine {

class Blitter;

class Canvas {
public:
    // Pixels of the design size that another owns, such as a window's: 32 bits each, 0x..RRGGBB, rows `pitch` bytes
    // apart.
    struct Borrowed {
        void* pixels;
        int pitch;
    };

    Canvas();
    ~Canvas();

    // Draws into the canvas's own image, and gives the pixels that were drawn; empty when nothing had changed.
    PixelRect Update();
    // Draws into borrowed pixels instead, so that nothing need be copied. Unless `kept`, they no longer hold what this
    // canvas drew last, and all is drawn.
    PixelRect Update(const Borrowed& target, bool kept);
    // Valid after an Update into the canvas's own image. Its alpha means nothing.
    Image& GetImage() const { return *m_image; }

private:
    PixelRect Draw(bool whole);
    void Aim(void* pixels, int pitch);
    bool IsOutOfDate() const;

    Ref<Image> m_image;
    std::unique_ptr<Blitter> m_blitter;
    const void* m_drawnInto = nullptr;
    int m_surfaceGeneration = 0;
    std::vector<Stroke> m_strokes;
    std::vector<Stroke> m_lastStrokes;
};

}  // namespace engine
