// A decoded picture in memory. Show it with Sprite::FromImage.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/pixel_rect.h"

namespace engine {

class Image : public Object {
public:
    // 0xAARRGGBB, not premultiplied, in rows from the top.
    using Pixels = std::vector<std::uint32_t>;

    // What a decoder makes. Unlike an image, it may be made on any thread.
    struct Decoded {
        int width = 0;
        int height = 0;
        Pixels pixels;
    };

    // Decodes PNG, JPEG, BMP or GIF. Null for anything else.
    static Ref<Image> FromBytes(std::span<const std::uint8_t> bytes);
    static Ref<Image> FromBytes(std::string_view bytes);
    // The same on any thread; one decodes at a time.
    static std::optional<Decoded> Decode(std::span<const std::uint8_t> bytes);
    // A thread of its own that has decoded calls this before it ends: a picture that could not be decoded leaves the
    // decoder's error text in storage of the thread's, which nothing else frees.
    static void EndDecodingThread();

    static constexpr int kMaxSide = 8192;
    static bool IsUsableSize(Size size) {
        return size.width >= 1 && size.height >= 1 && size.width <= kMaxSide && size.height <= kMaxSide;
    }

    // Fully transparent.
    Image(int width, int height);
    explicit Image(Decoded decoded);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    PixelRect Bounds() const { return {0, 0, m_width, m_height}; }
    std::span<const std::uint32_t> Row(int y) const { return {m_pixels.data() + RowStart(y), RowStart(1)}; }
    std::span<std::uint32_t> Row(int y) { return {m_pixels.data() + RowStart(y), RowStart(1)}; }

private:
    std::size_t RowStart(int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width); }

    int m_width;
    int m_height;
    Pixels m_pixels;
};

}  // namespace engine
