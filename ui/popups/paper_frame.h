// The sheet of paper under a pop-up, tiled from the segments of one sprite sheet.
#pragma once

#include "platform/engine/nodes/node.h"

inline constexpr const char* kPaperSheet = "popFrame.plist";

// Segments are 145 x 56 and overlap by one. The paper sheet must be loaded.
void AddPaperFrame(engine::Node& parent, engine::Point topLeft, int columns, int rows);
