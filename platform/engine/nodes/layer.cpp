#include "platform/engine/nodes/layer.h"

#include "platform/engine/app/director.h"
#include "platform/engine/drawing/painter.h"

namespace engine {

Layer::Layer() {
    PlaceByCorner();
    SetAnchor(kCenter);
    SetSize(Director::Shared().DesignSize());
}

void Layer::TakeTouches(int priority, Swallow swallow) {
    m_touchPriority = priority;
    m_swallow = swallow;
    SetTouchEnabled(true);
}

void Layer::SetTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    UpdateTouchRegistration();
}

void Layer::SetTouchPriority(int priority) {
    m_touchPriority = priority;
    UpdateTouchRegistration();
}

void Layer::SetKeysEnabled(bool enabled) {
    m_keysEnabled = enabled;
    UpdateKeyRegistration();
}

void Layer::OnStageChanged() {
    UpdateTouchRegistration();
    UpdateKeyRegistration();
}

void Layer::UpdateTouchRegistration() {
    if (m_touchEnabled && IsOnStage()) {
        TouchDispatcher::Shared().Add(this, m_touchPriority, m_swallow);
    } else {
        TouchDispatcher::Shared().Remove(this);
    }
}

void Layer::UpdateKeyRegistration() {
    if (m_keysEnabled && IsOnStage()) {
        KeyDispatcher::Shared().Add(this);
    } else {
        KeyDispatcher::Shared().Remove(this);
    }
}

ColorLayer::ColorLayer(Color color, int opacity) {
    SetColor(color);
    SetOpacity(opacity);
}

ColorLayer::ColorLayer(Color color, int opacity, Size size) : ColorLayer(color, opacity) {
    SetSize(size);
}

void ColorLayer::Paint(Painter& painter, int opacity) {
    painter.Fill(Rect({}, GetSize()), GetColor(), opacity);
}

}  // namespace engine
