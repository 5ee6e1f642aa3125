// The picture of the stage at design size. Only the part that differs from the last frame is drawn again, and the
// stage is not walked at all while nothing has noted a change (stage_revision.h).
#pragma once

#include <cstdint>
#include <functional>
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
    // For tests: every update walks the stage, and this hears of each that found a change nobody had noted.
    void CheckNotedChanges(std::function<void()> onUnnoted) { m_onUnnotedChange = std::move(onUnnoted); }
    // For tests, which look at the pixels only now and then: walks the stage between updates, so that each frame is
    // checked on its own, and leaves what changed to the next update to draw.
    void Follow();

private:
    PixelRect Draw(bool whole);
    PixelRect Walk(bool whole);
    void Aim(void* pixels, int pitch);
    bool IsOutOfDate() const;

    Ref<Image> m_image;
    std::unique_ptr<Blitter> m_blitter;
    const void* m_drawnInto = nullptr;
    int m_surfaceGeneration = 0;
    std::uint64_t m_drawnRevision = 0;
    std::function<void()> m_onUnnotedChange;
    PixelRect m_undrawn;  // What walks since the last update found changed.
    std::vector<Stroke> m_strokes;
    std::vector<Stroke> m_lastStrokes;
};

}  // namespace engine
