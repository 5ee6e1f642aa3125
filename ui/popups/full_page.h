// What the pop-ups that fill the screen have in common. Their pictures are in the paper sheet.
#pragma once

#include <functional>

#include "platform/engine/nodes/node.h"

// Covers the page with felt.
void AddPageBackdrop(engine::Node& page);

// Adds the back button, at the top left, to a menu that is as large as the page.
engine::Node* AddPageBackItem(engine::Node& menu, std::function<void()> onTap);

void SlidePageOut(engine::Node& page, float seconds, std::function<void()> whenGone);
