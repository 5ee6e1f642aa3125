// Layers that turn touches into taps on their descendants (see Node::Taps). A hidden or disabled node, or one under a
// hidden ancestor, takes no tap; a touch that hits nothing passes on.
#pragma once

#include "platform/engine/nodes/layer.h"
#include "platform/engine/widgets/layout.h"

namespace engine {

class TapLayer : public Layer {
public:
    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;

protected:
    explicit TapLayer(int priority);
    void OnStageChanged() override;

private:
    Ref<Node> m_pressed;
};

// A group of buttons with a touch priority of its own.
class Menu : public TapLayer {
public:
    static constexpr int kDefaultPriority = -128;

    explicit Menu(int priority = kDefaultPriority) : TapLayer(priority) {}
};

// The home of the widgets that come from layout files.
class WidgetLayer : public TapLayer {
public:
    static constexpr int kPriority = 0;

    WidgetLayer() : TapLayer(kPriority) {}

    // Loads a layout and adds its root, if it has one.
    Layout AddLayout(const std::string& fileName);
};

}  // namespace engine
