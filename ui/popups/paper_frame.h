// The sheet of paper under a pop-up, tiled from the segments of one sprite sheet.
#pragma once

#include <optional>

#include "platform/engine/nodes/node.h"

inline constexpr const char* kPaperSheet = "popFrame.plist";

// The pictures of a column of half the usual width.
struct PaperHalfColumn {
    const char* end;
    const char* middle;
};

// The top row is the bottom row upside down. Its corners are always mirrored, so that they stay on their side; its
// inner pieces are turned by half a turn, or mirrored as well.
enum class PaperTopRow { Turned, Mirrored };

// Segments are 145 x 56 and overlap by one. The paper sheet must be loaded. A half column counts among the columns,
// and stands last but one.
void AddPaperFrame(engine::Node& parent, engine::Point topLeft, int columns, int rows,
                   std::optional<PaperHalfColumn> half = std::nullopt, PaperTopRow innerTop = PaperTopRow::Turned);
