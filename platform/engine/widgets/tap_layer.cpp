/*
 * Follows one touch from press to release on behalf of the nodes below a layer. The start of a
 * touch picks a target and keeps it in m_pressed; later events concern that node alone, even when
 * the finger is over another. The touch ends in a tap if it lifts on the target, and otherwise in
 * a cancel.
 */
#include "platform/engine/widgets/tap_layer.h"

#include "platform/engine/widgets/scroll_view.h"

namespace engine {
namespace {

// The uppermost descendant that takes the tap. A nested tap layer looks after its own.
Node* FindTarget(const Node& parent, Point location) {
    const std::vector<Node*>& children = parent.ChildrenInDrawOrder();
    // Goes from the last drawn to the first, and into a child before the child itself, so that the
    // node on top wins. Skipping a child skips its whole subtree.
    for (auto upper = children.rbegin(); upper != children.rend(); ++upper) {
        Node* child = *upper;
        if (!child->IsVisible() || !child->IsEnabled() || dynamic_cast<TapLayer*>(child)) continue;
        if (Node* target = FindTarget(*child, location)) return target;
        if (child->TakesTaps() && child->IsHitBy(location)) return child;
    }
    return nullptr;
}

bool IsBeingScrolled(const Node& node) {
    for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const auto* view = dynamic_cast<const ScrollView*>(ancestor);
        if (view && view->IsDragging()) return true;
    }
    return false;
}

// Calls a copy, because a handler may bind another in its place.
void Fire(Node& node, std::function<void()> TapHandlers::*which) {
    if (!node.TakesTaps()) return;
    if (const auto handler = node.Taps().*which) handler();
}

}  // namespace

TapLayer::TapLayer(int priority) {
    TakeTouches(priority, Swallow::Yes);
}

bool TapLayer::OnTouchBegan(const Touch& touch) {
    // The reference keeps the node alive through the calls below, whose handlers may remove it
    // from the tree.
    const Ref<Node> target = IsEnabled() ? FindTarget(*this, touch.location) : nullptr;
    m_pressed = target;
    if (!target) return false;
    target->OnPressedChanged(true);
    Fire(*target, &TapHandlers::press);
    return true;
}

void TapLayer::OnTouchMoved(const Touch& touch) {
    if (!m_pressed) return;
    // Once a scroll view around the target is dragging, the touch is a scroll and must not end as
    // a tap.
    if (IsBeingScrolled(*m_pressed)) return OnTouchCancelled(touch);
    m_pressed->OnPressedChanged(m_pressed->IsHitBy(touch.location));
}

void TapLayer::OnTouchEnded(const Touch& touch) {
    if (!m_pressed) return;
    if (!m_pressed->TakesTaps() || !m_pressed->IsHitBy(touch.location)) return OnTouchCancelled(touch);
    // Emptied before the handlers run, so that a stage change or another cancel caused by them
    // finds nothing pressed.
    const Ref<Node> target = std::exchange(m_pressed, nullptr);
    target->OnPressedChanged(false);
    target->OnTapped();
    Fire(*target, &TapHandlers::release);
}

void TapLayer::OnTouchCancelled(const Touch&) {
    const Ref<Node> target = std::exchange(m_pressed, nullptr);
    if (!target) return;
    target->OnPressedChanged(false);
    Fire(*target, &TapHandlers::cancel);
}

void TapLayer::OnStageChanged() {
    Layer::OnStageChanged();
    // Takes back the pressed look but calls no cancel handler.
    if (const Ref<Node> target = std::exchange(m_pressed, nullptr)) target->OnPressedChanged(false);
}

Layout WidgetLayer::AddLayout(const std::string& fileName) {
    Layout layout(fileName);
    AddChild(layout.Root());
    return layout;
}

}  // namespace engine
