// The lettering of the help page, and the lists that it shows the files of help/ in.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/text/label.h"
#include "platform/engine/widgets/scroll_view.h"

namespace help {

inline constexpr const char* kFont = "Marker Felt";
inline constexpr float kLargeText = 28;
inline constexpr float kSmallText = 24;
inline constexpr float kPageWidth = 623;
inline constexpr int kMenuTouchPriority = -258;

struct ListLayout {
    float viewHeight;
    float contentHeight;
    float margins;      // Both sides of a line together.
    float firstLineAt;  // Below the top.
};

engine::Label* AddText(engine::Node& parent, const std::string& text, float fontSize);

// None when the resource is missing.
std::vector<std::string> ReadLines(const std::string& resource);

// Scrolled to its top. Each line is tagged with its number, from 1.
engine::ScrollView* MakeList(const ListLayout& layout, const std::vector<std::string>& lines);

}  // namespace help
