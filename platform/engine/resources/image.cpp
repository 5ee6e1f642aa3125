#include "platform/engine/resources/image.h"

#include <SDL_image.h>

#include <limits>

#include "common/bytes.h"
#include "platform/engine/backend/surface.h"

namespace engine {

Ref<Image> Image::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    // Pictures also come from servers, so the decoders of rarer formats are kept out of reach.
    const bool known = IMG_isPNG(stream) || IMG_isJPG(stream) || IMG_isBMP(stream) || IMG_isGIF(stream);
    const Surface decoded(known ? IMG_Load_RW(stream, SDL_FALSE) : nullptr);
    SDL_RWclose(stream);
    return CopyOf(decoded.get());
}

Ref<Image> Image::FromBytes(std::string_view bytes) {
    return FromBytes(common::AsBytes(bytes));
}

Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(RowStart(height)) {}

}  // namespace engine
