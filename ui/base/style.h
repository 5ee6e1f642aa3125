// The colours and shades that pop-ups, boxes and toasts share.
#pragma once

#include "platform/engine/core/geometry.h"

inline constexpr engine::Color kBrownText{120, 58, 3};

// Of the black layer behind whatever is modal.
inline constexpr int kDimOpacity = 110;
