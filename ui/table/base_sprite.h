// The plain base of the composite sprites in the bottom bar and the chat panel.
#pragma once

#include "platform/engine/nodes/sprite.h"

class BaseSprite : public engine::Sprite {
public:
    using engine::Sprite::Sprite;

    // For the end of an action.
    static void removeFromParentWithCleanup(engine::Node& node) { node.RemoveFromParent(); }

protected:
    // The running size while the pieces are laid out from left to right.
    float m_width = 0;
    float m_height = 0;
};
