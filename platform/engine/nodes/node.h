// A thing on stage, and the parent of further things. Children are placed from the parent's lower left corner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/actions/action.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/core/stage_revision.h"
#include "platform/engine/core/transform.h"

namespace engine {

class Painter;

inline constexpr int kNoTag = -1;

// Whether a node that is removed loses its actions and timers (and its descendants theirs), or only pauses them.
enum class CleanUp { No, Yes };

// What happens when a finger goes down on a node, and then lifts on it or elsewhere.
struct TapHandlers {
    std::function<void()> press;
    std::function<void()> release;
    std::function<void()> cancel;
};

class Node : public Object {
public:
    Node() = default;
    ~Node() override;

    // The position is where the anchor lies in the parent. Scale and rotation (degrees, clockwise) turn about it.
    Point GetPosition() const { return m_position; }
    float X() const { return m_position.x; }
    float Y() const { return m_position.y; }
    void SetPosition(Point position) { ChangeShown(m_position, position); }
    void SetX(float x) { ChangeShown(m_position.x, x); }
    void SetY(float y) { ChangeShown(m_position.y, y); }
    Point GetAnchor() const { return m_anchor; }
    void SetAnchor(Point anchor) { ChangeShown(m_anchor, anchor); }
    void PlaceAt(Point position, Point anchor);
    // Before scaling. Setting it does not stretch a sprite's or label's picture, which starts at the lower left.
    Size GetSize() const { return m_size; }
    float Width() const { return m_size.width; }
    float Height() const { return m_size.height; }
    void SetSize(Size size) { ChangeShown(m_size, size); }
    float ScaleX() const { return m_scaleX; }
    float ScaleY() const { return m_scaleY; }
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(float scaleX, float scaleY);
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { ChangeShown(m_rotation, degrees); }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { ChangeShown(m_visible, visible); }
    // On stage, visible, and under no hidden ancestor.
    bool IsShown() const;
    // 0 to 255. It reaches the children only where the node asks for that.
    int Opacity() const { return m_opacity; }
    void SetOpacity(int opacity);
    void SetCascadeOpacity(bool cascade) { ChangeShown(m_cascadesOpacity, cascade); }
    // Tints a picture, colours a text, fills a colour layer. Children do not inherit it.
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { ChangeShown(m_color, color); }

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Children are drawn by z, ties in order of adding; those below 0 are drawn behind their parent.
    int Z() const { return m_z; }
    void SetZ(int z);

    // A null child is ignored; one that has a parent is moved.
    void AddChild(Node* child);
    void AddChild(Node* child, int z);
    void AddChild(Node* child, int z, int tag);
    // Makes a T from the arguments and adds it.
    template <class T, class... Args>
    T* AddNew(Args&&... args) {
        T* child = Make<T>(std::forward<Args>(args)...);
        AddChild(child);
        return child;
    }
    // A removed node lives until the end of the frame, so it may be removed inside its own handler.
    void RemoveChild(Node* child, CleanUp cleanUp = CleanUp::Yes);
    void RemoveChildByTag(int tag) { RemoveChild(ChildByTag(tag)); }
    void RemoveAllChildren();
    void RemoveFromParent(CleanUp cleanUp = CleanUp::Yes);

    Node* Parent() const { return m_parent; }
    // In order of adding. A copy, so that children may come and go while it is walked.
    std::vector<Ref<Node>> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    const std::vector<Node*>& ChildrenInDrawOrder() const { return m_drawOrder; }
    // The first child with the tag; null when there is none or it is no T.
    template <class T = Node>
    T* ChildByTag(int tag) const {
        return dynamic_cast<T*>(FirstChildWithTag(tag));
    }
    // This node or the first descendant that matches, depth first.
    Node* FindIf(const std::function<bool(Node&)>& matches);
    template <class T = Node>
    T* FindByName(std::string_view name) {
        return dynamic_cast<T*>(FindIf([name](const Node& node) { return node.m_name == name; }));
    }

    // The upright box around the node, in its parent and in the scene.
    Rect BoundingBox() const { return ToParent().Apply(Rect({}, m_size)); }
    Rect WorldBox() const { return WorldTransform().Apply(Rect({}, m_size)); }
    Point ToWorld(Point local) const { return WorldTransform().Apply(local); }
    Point ToLocal(Point world) const { return WorldTransform().Inverse().Apply(world); }
    // The node is shown, and the point lies on it and is not clipped away.
    bool IsHitBy(Point world) const;
    Transform ToParent() const;
    Transform WorldTransform() const;

    // Actions and timers wait while the node is off stage.
    void Run(const Action& action, int tag = kNoTag);
    void StopAction(int tag);
    void StopAllActions();
    bool HasActions() const;
    // Scheduling a name again restarts its timer.
    void ScheduleOnce(std::string name, float delaySeconds, TimerCallback callback);
    void ScheduleRepeating(std::string name, float intervalSeconds, TimerCallback callback);
    void ScheduleEveryFrame(std::string name, TimerCallback callback);
    void Unschedule(std::string_view name);
    void UnscheduleAll();
    bool IsScheduled(std::string_view name) const;

    // Makes the node take taps when it lies under a Menu or a WidgetLayer: `icon->Taps().release = [this] { ... };`
    TapHandlers& Taps();
    void ClearTaps() { m_taps.reset(); }
    bool TakesTaps() const { return m_taps && m_enabled; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    bool IsOnStage() const { return m_stage != StageState::Off; }
    void Draw(Painter& painter, int inheritedOpacity = kOpaque);

protected:
    // Hooks for the screens; the engine's own handling does not depend on an override calling them. The first two run
    // after those of the children, OnExit before. A child added on stage gets the first two at once.
    virtual void OnEnter() {}
    virtual void OnTransitionFinished() {}
    virtual void OnExit() {}
    // The z of a child that is added without one.
    virtual int DefaultZFor(const Node& child) const { return child.m_z; }

    // Hooks for kinds of node.
    virtual void OnStageChanged() {}
    virtual void OnEnabledChanged() {}
    virtual void OnPressedChanged(bool /*pressed*/) {}
    virtual void OnTapped() {}
    virtual void Paint(Painter&, int /*opacity*/) {}
    virtual void ClipChildren(Painter&) {}
    virtual bool ClipsAway(Point /*local*/) const { return false; }
    // The position then names the lower left corner, whatever the anchor.
    void PlaceByCorner() { ChangeShown(m_placedByCorner, true); }

private:
    friend class Director;
    friend class TapLayer;

    enum class StageState { Off, Entered, Settled };

    void Enter();
    void FinishTransition();
    void Exit();
    void CancelActionsAndTimers();
    Node* FirstChildWithTag(int tag) const;

    Point m_position;
    Point m_anchor;
    Size m_size;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    int m_opacity = kOpaque;
    Color m_color;
    int m_tag = kNoTag;
    int m_z = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_cascadesOpacity = false;
    bool m_placedByCorner = false;
    StageState m_stage = StageState::Off;
    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Node*> m_drawOrder;
    std::unique_ptr<TapHandlers> m_taps;
};

}  // namespace engine
