/*
 * Wraps pixel memory in SDL surfaces without copying it, and turns a surface of another format
 * into image pixels by blitting it onto such a wrapper, which leaves the conversion to SDL.
 */
#include "platform/engine/backend/surface.h"

namespace engine {

namespace {

constexpr int kBitsPerPixel = 32;

}  // namespace

Surface ViewOf(const Image& image, const PixelRect& area, Alpha alpha) {
    // SDL takes only a writable pointer. The image is const, so the view is for reading.
    auto* pixels = const_cast<std::uint32_t*>(image.Row(area.y).data() + area.x);
    // The pitch is that of a whole image row, not of the area, so that each step down lands in the
    // same column.
    return ViewOf(pixels, area.width, area.height, static_cast<int>(image.Row(0).size_bytes()), alpha);
}

Surface ViewOf(void* pixels, int width, int height, int pitch, Alpha alpha) {
    const auto format = alpha == Alpha::Use ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, kBitsPerPixel, pitch, format));
}

Ref<Image> CopyOf(SDL_Surface* surface) {
    std::optional<Image::Decoded> pixels = PixelsOf(surface);
    return pixels ? new Image(std::move(*pixels)) : nullptr;
}

std::optional<Image::Decoded> PixelsOf(SDL_Surface* surface) {
    if (!surface || !Image::IsUsableSize({surface->w, surface->h})) return std::nullopt;
    Image::Decoded copy{surface->w, surface->h, Image::Pixels(std::size_t(surface->w) * std::size_t(surface->h))};
    // Otherwise a surface with alpha would be blended into the new pixels instead of copied along
    // with its alpha. The caller's surface keeps this mode afterwards.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    const Surface view =
        ViewOf(copy.pixels.data(), copy.width, copy.height, copy.width * int{sizeof(std::uint32_t)}, Alpha::Use);
    if (SDL_BlitSurface(surface, nullptr, view.get(), nullptr) != 0) return std::nullopt;
    return copy;
}

}  // namespace engine
