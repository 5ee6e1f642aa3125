// Keeps the drawing from what opaque pictures hide: most of a card in a fanned hand, for one.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/core/pixel_rect.h"

namespace engine {

// Appends parts of `piece` that do not overlap and hold every pixel that the covers leave open. They may hold hidden
// pixels too, where cutting those out would cost more than drawing them.
void AppendUncovered(const PixelRect& piece, std::span<const PixelRect> covers, std::vector<PixelRect>& parts);

// Whether a rectangle is large enough for AppendUncovered to make use of.
bool IsWorthCuttingOut(const PixelRect& hidden);

}  // namespace engine
