// What a sprite shows: a rectangle of an image. It keeps the image alive and never changes.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/pixel_rect.h"
#include "platform/engine/resources/image.h"

namespace engine {

class Frame : public Object {
public:
    explicit Frame(Image* image, std::string name = {});
    // The area lies inside the image.
    Frame(Image* image, PixelRect area, std::string name = {});

    const Image& GetImage() const { return *m_image; }
    const PixelRect& Area() const { return m_area; }
    Size GetSize() const { return {m_area.width, m_area.height}; }
    // The name of the frame or file that it came from.
    const std::string& Name() const { return m_name; }
    // A rectangle of opaque pixels around the middle, counted from the frame's top left. It may be empty.
    PixelRect OpaqueCore() const;
    bool IsOpaque() const { return OpaqueCore().PixelCount() == m_area.PixelCount(); }
    // The smallest rectangle that holds every pixel other than transparent black, counted from the frame's top left.
    // It may be empty.
    PixelRect PaintedArea() const;

    // A piece of this frame, counted from its top left. Null when the piece is empty or not wholly inside.
    Ref<Frame> Cut(PixelRect piece, std::string name = {}) const;

private:
    Ref<Image> m_image;
    PixelRect m_area;
    std::string m_name;
    mutable std::optional<PixelRect> m_opaqueCore;
    mutable std::optional<PixelRect> m_paintedArea;
};

}  // namespace engine
