#include "platform/engine/resources/image.h"

#include <SDL_image.h>

#include <limits>
#include <mutex>

#include "common/bytes.h"
#include "platform/engine/backend/surface.h"

namespace engine {

Ref<Image> Image::FromBytes(std::span<const std::uint8_t> bytes) {
    std::optional<Decoded> decoded = Decode(bytes);
    return decoded ? new Image(std::move(*decoded)) : nullptr;
}

std::optional<Image::Decoded> Image::Decode(std::span<const std::uint8_t> bytes) {
    // SDL_image keeps unguarded state of its own.
    static auto* decoding = new std::mutex;
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return std::nullopt;
    const std::lock_guard lock(*decoding);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // Pictures also come from servers, so the decoders of rarer formats are kept out of reach.
    const bool known = IMG_isPNG(stream) || IMG_isJPG(stream) || IMG_isBMP(stream) || IMG_isGIF(stream);
    const Surface decoded(known ? IMG_Load_RW(stream, SDL_FALSE) : nullptr);
    SDL_RWclose(stream);
    return PixelsOf(decoded.get());
}

Ref<Image> Image::FromBytes(std::string_view bytes) {
    return FromBytes(common::AsBytes(bytes));
}

Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(RowStart(height)) {}

Image::Image(Decoded decoded) : m_width(decoded.width), m_height(decoded.height), m_pixels(std::move(decoded.pixels)) {}

}  // namespace engine
