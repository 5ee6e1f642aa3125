// The root of one screen, as large as the design area.
#pragma once

#include "platform/engine/nodes/node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
