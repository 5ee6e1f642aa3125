// Between our images and SDL's surfaces. Like all of backend/, not for use outside the engine.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/engine/resources/image.h"

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

enum class Alpha { Ignore, Use };

// A surface over the image's own pixels; the image must outlive it.
Surface ViewOf(const Image& image, const PixelRect& area, Alpha alpha);
// A surface over 32-bit pixels that another owns.
Surface ViewOf(void* pixels, int width, int height, int pitch, Alpha alpha = Alpha::Ignore);
// Null for a null surface, or one that is too large.
Ref<Image> CopyOf(SDL_Surface* surface);
// The same on any thread.
std::optional<Image::Decoded> PixelsOf(SDL_Surface* surface);

inline SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace engine
