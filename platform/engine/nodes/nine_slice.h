// A picture stretched to the node's size while its borders keep theirs. Anchored at its centre.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/nodes/node.h"
#include "platform/engine/resources/frame.h"

namespace engine {

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class NineSlice : public Node {
public:
    // Without insets, each border is a third of the picture.
    NineSlice(const std::string& picture, Size size, std::optional<Insets> insets = std::nullopt);

protected:
    void Paint(Painter& painter, int opacity) override;

private:
    Ref<Frame> m_source;
    Ref<Frame> m_stretched;
    Insets m_insets;
};

}  // namespace engine
