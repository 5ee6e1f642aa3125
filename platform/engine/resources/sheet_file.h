// The property list that says where the frames of a sheet lie (docs/resources.md).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/pixel_rect.h"

namespace engine {

struct SheetFile {
    std::string picture;
    std::map<std::string, PixelRect> frames;
};

std::optional<SheetFile> ParseSheetFile(std::string_view xml);

}  // namespace engine
