// Blends a picture with an alpha channel onto an opaque one several pixels at a time, with the very pixels that SDL's
// blit in SDL_BLENDMODE_BLEND gives: each channel is (source × alpha) / 256 + (target × (255 − alpha)) / 256, both
// rounded down, the target's alpha channel blended as if the source's were 255; alpha 0 keeps the target pixel and 255
// takes the source pixel.
#pragma once

#include <SDL.h>

namespace engine {

// Blends `from` of an ARGB8888 source onto `to` of an RGB888 target, of the same size. Answers false, and touches no
// pixel, for other formats or rectangles that do not lie wholly inside their surfaces; SDL's blit is then the way.
bool BlendPixels(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, const SDL_Rect& to);

}  // namespace engine
