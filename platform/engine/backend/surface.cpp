#include "platform/engine/backend/surface.h"

namespace engine {

namespace {

constexpr int kBitsPerPixel = 32;

}  // namespace

Surface ViewOf(const Image& image, const PixelRect& area, Alpha alpha) {
    auto* pixels = const_cast<std::uint32_t*>(image.Row(area.y).data() + area.x);
    const auto pitch = static_cast<int>(image.Row(0).size_bytes());
    const auto format = alpha == Alpha::Use ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, area.width, area.height, kBitsPerPixel, pitch, format));
}

Surface ViewOf(void* pixels, int width, int height, int pitch) {
    return Surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, kBitsPerPixel, pitch, SDL_PIXELFORMAT_RGB888));
}

Ref<Image> CopyOf(SDL_Surface* surface) {
    if (!surface || !Image::IsUsableSize({surface->w, surface->h})) return nullptr;
    Ref<Image> image = new Image(surface->w, surface->h);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    const Surface view = ViewOf(*image, image->Bounds(), Alpha::Use);
    return SDL_BlitSurface(surface, nullptr, view.get(), nullptr) == 0 ? image : nullptr;
}

}  // namespace engine
