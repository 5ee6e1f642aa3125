// An account number in the login screen's own digits.
#pragma once

#include <string>

#include "platform/engine/text/bitmap_label.h"

// The position is the label's left end, 8 points below its middle.
inline engine::CharMapLabel* AddNumberLabel(engine::Node& parent, const std::string& digits, engine::Point position) {
    constexpr engine::Size kCell{22, 30};
    constexpr engine::Point kAnchor{0, 0.5F - 8 / kCell.height};

    auto* label = parent.AddNew<engine::CharMapLabel>(digits, "Login_number.png", kCell);
    label->PlaceAt(position, kAnchor);
    return label;
}
