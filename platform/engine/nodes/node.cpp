// A node's place, look, actions and timers. Its children and its life on stage are in node_tree.cpp.
#include "platform/engine/nodes/node.h"

#include <algorithm>
#include <numbers>

#include "platform/engine/actions/action_runner.h"
#include "platform/engine/core/notification_center.h"
#include "platform/engine/drawing/painter.h"
#include "platform/engine/net/http_client.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

void HoldTimersOffStage(const Node& node) {
    if (!node.IsOnStage()) Scheduler::Shared().SetPaused(&node, true);
}

}  // namespace

Node::~Node() {
    StopAllActions();
    UnscheduleAll();
    NotificationCenter::Shared().RemoveAll(this);
    HttpClient::Shared().Cancel(this);
    for (Node* child : m_drawOrder) child->m_parent = nullptr;
}

void Node::PlaceAt(Point position, Point anchor) {
    SetPosition(position);
    SetAnchor(anchor);
}

void Node::SetScale(float scaleX, float scaleY) {
    ChangeShown(m_scaleX, scaleX);
    ChangeShown(m_scaleY, scaleY);
}

bool Node::IsShown() const {
    return IsOnStage() && m_visible && (!m_parent || m_parent->IsShown());
}

void Node::SetOpacity(int opacity) {
    ChangeShown(m_opacity, std::clamp(opacity, 0, kOpaque));
}

Transform Node::ToParent() const {
    const Point pivot(m_anchor.x * m_size.width, m_anchor.y * m_size.height);
    const Point origin = m_placedByCorner ? m_position + pivot : m_position;
    const float cosine = std::cos(m_rotation * kRadiansPerDegree);
    const float sine = std::sin(m_rotation * kRadiansPerDegree);
    const Transform turned{cosine * m_scaleX, -sine * m_scaleX, sine * m_scaleY, cosine * m_scaleY, origin.x, origin.y};
    return turned * Transform::Translation(-pivot);
}

Transform Node::WorldTransform() const {
    return m_parent ? m_parent->WorldTransform() * ToParent() : ToParent();
}

bool Node::IsHitBy(Point world) const {
    if (!IsShown() || !Rect({}, m_size).Contains(ToLocal(world))) return false;
    for (const Node* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor->ClipsAway(ancestor->ToLocal(world))) return false;
    }
    return true;
}

void Node::Run(const Action& action, int tag) {
    ActionRunner::Shared().Add(*this, action, tag);
}

void Node::StopAction(int tag) {
    ActionRunner::Shared().Stop(*this, tag);
}

void Node::StopAllActions() {
    ActionRunner::Shared().Stop(*this);
}

bool Node::HasActions() const {
    return ActionRunner::Shared().Has(*this);
}

void Node::ScheduleOnce(std::string name, float delaySeconds, TimerCallback callback) {
    Scheduler::Shared().Once(this, std::move(name), delaySeconds, std::move(callback));
    HoldTimersOffStage(*this);
}

void Node::ScheduleRepeating(std::string name, float intervalSeconds, TimerCallback callback) {
    Scheduler::Shared().Repeat(this, std::move(name), intervalSeconds, std::move(callback));
    HoldTimersOffStage(*this);
}

void Node::ScheduleEveryFrame(std::string name, TimerCallback callback) {
    ScheduleRepeating(std::move(name), 0, std::move(callback));
}

void Node::Unschedule(std::string_view name) {
    Scheduler::Shared().Cancel(this, name);
}

void Node::UnscheduleAll() {
    Scheduler::Shared().CancelAll(this);
}

bool Node::IsScheduled(std::string_view name) const {
    return Scheduler::Shared().IsScheduled(this, name);
}

TapHandlers& Node::Taps() {
    if (!m_taps) m_taps = std::make_unique<TapHandlers>();
    return *m_taps;
}

void Node::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) != enabled) OnEnabledChanged();
}

void Node::Draw(Painter& painter, int inheritedOpacity) {
    if (!m_visible) return;
    const Painter::Scope scope(painter);
    painter.Apply(ToParent());
    const int opacity = m_opacity * inheritedOpacity / kOpaque;
    const int passedOn = m_cascadesOpacity ? opacity : kOpaque;
    ClipChildren(painter);
    auto child = m_drawOrder.begin();
    for (; child != m_drawOrder.end() && (*child)->m_z < 0; ++child) (*child)->Draw(painter, passedOn);
    if (opacity > 0) Paint(painter, opacity);
    for (; child != m_drawOrder.end(); ++child) (*child)->Draw(painter, passedOn);
}

}  // namespace engine
