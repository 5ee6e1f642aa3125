// The size that a picture's header declares, read before a decoder allocates for it: pictures also come from servers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/engine/core/geometry.h"

namespace engine {

enum class PictureFormat { Png, Jpeg, Bmp, Gif };

// Of the first frame. Nothing when the header is cut short or malformed.
std::optional<Size> DeclaredSize(PictureFormat format, std::span<const std::uint8_t> bytes);

// Whether a PNG ends inside one of its chunks, before the one that ends it, or holds a critical chunk whose check does
// not match its bytes. Its decoder would say so in a line of its own; those of the other formats find a picture cut
// short or damaged without a word.
bool IsCutShortOrDamaged(PictureFormat format, std::span<const std::uint8_t> bytes);

}  // namespace engine
