// Builds nodes from a layout file (docs/resources.md). Look them up with Node::FindByName.
#pragma once

#include <string>

#include "platform/engine/nodes/node.h"

namespace engine {

// The layout's root; null, and one line in the log, when the file is missing or damaged.
Node* LoadLayout(const std::string& fileName);

}  // namespace engine
