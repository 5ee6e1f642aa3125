// A window onto a larger content node, which a finger drags and flings. It takes touches at priority 0 without
// swallowing them; with touches off it is a plain clip.
#pragma once

#include <functional>

#include "platform/engine/nodes/layer.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

class ScrollView : public Layer {
public:
    // Starts with an empty content node of the view's size.
    explicit ScrollView(Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

    Node* Content() const { return m_content; }
    // Replaces the content node. It keeps its position and is anchored at its lower left corner.
    void SetContent(Node* content);

    // The content's position: y is 0 at the bottom of the content, and view height - content height at its top.
    Point Offset() const { return m_content->GetPosition(); }
    // Any offset may be set; only dragging is held to the content's ends.
    void SetOffset(Point offset, bool animated = false);
    void ScrollToTop();
    bool IsDragging() const { return m_dragging; }
    // Called whenever the offset changes, and when a drag ends.
    void SetScrollHandler(std::function<void()> handler) { m_onScroll = std::move(handler); }

    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;
    // Turned away from the user, it brings the top or the left of the content nearer.
    bool OnWheel(Point location, float notches) override;

protected:
    virtual void OnScrolled() {}
    // Lets the content coast; the speed is in points a second along the direction.
    virtual void OnDragEnded(float speed);
    void ClipChildren(Painter& painter) override;
    bool ClipsAway(Point local) const override { return !Rect({}, GetSize()).Contains(local); }

private:
    float Along(Point point) const { return m_direction == ScrollDirection::Vertical ? point.y : point.x; }
    bool ScrollBy(float distance);
    void MoveContent(Point offset);
    void MeasureSpeed(float seconds);
    void Coast(float seconds);
    void StopMoving();

    Ref<Node> m_content;
    ScrollDirection m_direction;
    std::function<void()> m_onScroll;
    bool m_dragging = false;
    float m_draggedThisFrame = 0;
    float m_speed = 0;
};

}  // namespace engine
