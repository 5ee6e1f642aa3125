// Layers: nodes as large as the design area, placed by their lower left corner, that can hear touches and keys.
#pragma once

#include "platform/engine/input/keys.h"
#include "platform/engine/input/touch.h"
#include "platform/engine/nodes/node.h"

namespace engine {

// What a layer asks to hear, it hears only while it is on stage. Unless overridden, it claims every touch.
class Layer : public Node, public TouchReceiver, public KeyListener {
public:
    Layer();

    void TakeTouches(int priority, Swallow swallow);
    // Off and on again with the same priority and swallowing; at first these are 0 and Swallow::Yes.
    void SetTouchEnabled(bool enabled);
    void SetTouchPriority(int priority);
    void SetKeysEnabled(bool enabled);

protected:
    void OnStageChanged() override;

private:
    void UpdateTouchRegistration();
    void UpdateKeyRegistration();

    int m_touchPriority = 0;
    Swallow m_swallow = Swallow::Yes;
    bool m_touchEnabled = false;
    bool m_keysEnabled = false;
};

// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kBlack, int opacity = 0);
    ColorLayer(Color color, int opacity, Size size);

protected:
    void Paint(Painter& painter, int opacity) override;
};

}  // namespace engine
