#include "platform/engine/resources/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <mutex>

#include "common/bytes.h"
#include "platform/engine/backend/surface.h"
#include "platform/engine/resources/picture_header.h"

namespace engine {
namespace {

struct Format {
    PictureFormat format;
    const char* type;  // as the loader names it
    int (*is)(SDL_RWops*);
};

const Format kFormats[] = {
    {PictureFormat::Png, "PNG", IMG_isPNG},
    {PictureFormat::Jpeg, "JPG", IMG_isJPG},
    {PictureFormat::Bmp, "BMP", IMG_isBMP},
    {PictureFormat::Gif, "GIF", IMG_isGIF},
};

}  // namespace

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
    // Pictures also come from servers, so the decoders of rarer formats are kept out of reach, and none is given a
    // size that it would allocate beyond the bound.
    const auto format = std::ranges::find_if(kFormats, [&](const Format& known) { return known.is(stream); });
    const std::optional<Size> size = format == std::end(kFormats) ? std::nullopt : DeclaredSize(format->format, bytes);
    const bool usable = size && IsUsableSize(*size) && !IsCutShortOrDamaged(format->format, bytes);
    const Surface decoded(usable ? IMG_LoadTyped_RW(stream, SDL_FALSE, format->type) : nullptr);
    SDL_RWclose(stream);
    return PixelsOf(decoded.get());
}

void Image::EndDecodingThread() {
    SDL_TLSCleanup();
}

Ref<Image> Image::FromBytes(std::string_view bytes) {
    return FromBytes(common::AsBytes(bytes));
}

Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(RowStart(height)) {}

Image::Image(Decoded decoded) : m_width(decoded.width), m_height(decoded.height), m_pixels(std::move(decoded.pixels)) {}

}  // namespace engine
