// A node's children and its life on stage. Hooks may add and remove nodes, so every fan-out walks a retained copy.
#include <algorithm>

#include "platform/engine/nodes/node.h"

namespace engine {

void Node::SetZ(int z) {
    if (!ChangeShown(m_z, z) || !m_parent) return;
    // Rebuilt from m_children, which keeps the order of adding, and then sorted stably, so
    // siblings of equal z are drawn in the order they were added. With A, B and C all at 0, moving
    // A to 1 and back to 0 puts it first again, not last.
    auto& order = m_parent->m_drawOrder;
    order.assign(m_parent->m_children.begin(), m_parent->m_children.end());
    std::ranges::stable_sort(order, {}, &Node::m_z);
}

void Node::AddChild(Node* child) {
    if (child) AddChild(child, DefaultZFor(*child));
}

void Node::AddChild(Node* child, int z) {
    if (child) AddChild(child, z, child->m_tag);
}

void Node::AddChild(Node* child, int z, int tag) {
    if (!child) return;
    // Holds the child through the removal below, which may drop the old parent's reference, the
    // last one.
    const Ref<Node> held = child;
    // A child moves rather than being shared: it leaves its old parent first, and CleanUp::No lets
    // its actions and timers survive the move.
    child->RemoveFromParent(CleanUp::No);
    child->m_parent = this;
    child->m_z = z;
    child->m_tag = tag;
    m_children.push_back(held);
    NoteStageChange();
    // The upper bound puts the child after siblings of the same z: with 0, 0, 1 in the list, a new
    // 0 goes to index 2.
    m_drawOrder.insert(std::ranges::upper_bound(m_drawOrder, z, {}, &Node::m_z), child);
    if (!IsOnStage()) return;
    child->Enter();
    // Does nothing if a hook during Enter has taken the child off the stage again.
    child->FinishTransition();
}

void Node::RemoveChild(Node* child, CleanUp cleanUp) {
    if (!child || child->m_parent != this) return;
    // The erasures below can drop the last reference while the child, or a caller in one of its
    // hooks, is still in use.
    KeepUntilFrameEnd(child);
    // Runs while the parent is still set, so exit hooks can still reach it.
    child->Exit();
    if (cleanUp == CleanUp::Yes) child->CancelActionsAndTimers();
    if (child->m_parent != this) return;  // Its exit hook has removed it already.
    child->m_parent = nullptr;
    NoteStageChange();
    std::erase(m_drawOrder, child);
    std::erase_if(m_children, [child](const Ref<Node>& each) { return each.Get() == child; });
}

void Node::RemoveAllChildren() {
    for (Node* child : Children()) RemoveChild(child);
}

void Node::RemoveFromParent(CleanUp cleanUp) {
    if (m_parent) m_parent->RemoveChild(this, cleanUp);
}

Node* Node::FirstChildWithTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, [](const Ref<Node>& child) { return child->m_tag; });
    return found == m_children.end() ? nullptr : found->Get();
}

// Depth first, with this node before its children. The walk is over the live list, so `matches`
// must not add or remove nodes.
Node* Node::FindIf(const std::function<bool(Node&)>& matches) {
    if (matches(*this)) return this;
    for (Node* child : m_children) {
        if (Node* found = child->FindIf(matches)) return found;
    }
    return nullptr;
}

void Node::Enter() {
    if (IsOnStage()) return;
    m_stage = StageState::Entered;
    Scheduler::Shared().SetPaused(this, false);
    OnStageChanged();
    for (Node* child : Children()) {
        // An earlier sibling's hook may have removed this child, or taken this node off the stage,
        // after the copy was made.
        if (IsOnStage() && child->m_parent == this) child->Enter();
    }
    if (IsOnStage()) OnEnter();
}

void Node::FinishTransition() {
    // Only a node that has entered and not yet settled passes, so a second call does not run the
    // hook again.
    if (m_stage != StageState::Entered) return;
    m_stage = StageState::Settled;
    for (Node* child : Children()) child->FinishTransition();
    if (IsOnStage()) OnTransitionFinished();
}

void Node::Exit() {
    if (!IsOnStage()) return;
    // Set before the hooks run, so that an Exit called from inside one returns at once.
    m_stage = StageState::Off;
    Scheduler::Shared().SetPaused(this, true);
    OnStageChanged();
    OnExit();
    for (Node* child : Children()) {
        if (child->m_parent == this) child->Exit();
    }
}

void Node::CancelActionsAndTimers() {
    StopAllActions();
    UnscheduleAll();
    for (Node* child : Children()) child->CancelActionsAndTimers();
}

}  // namespace engine
