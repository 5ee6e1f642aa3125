// Keeps a player whose beans lie outside the room's limits from asking for a hand.
#pragma once

#include "game/hub/screens/message_box_ids.h"

class VADUserDefault;

struct BeanBoxes {
    MessageBoxId tooRich;
    MessageBoxId tooPoor;
};

// On failure it explains in one of the boxes, and leaves the reason in the settings for the room selection.
bool CheckBeansForRoom(VADUserDefault& settings, BeanBoxes boxes);
