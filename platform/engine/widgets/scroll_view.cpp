/*
 * Moves a content node inside a clipped view by drag, wheel, glide or fling. Once the finger
 * passes the threshold, MeasureSpeed averages its speed each frame, and OnTouchEnded hands the
 * result to OnDragEnded, where Coast takes over. ScrollBy applies the limits, and MoveContent
 * moves and notifies. StopMoving comes before a new motion so that two never pull at the content
 * together.
 */
#include "platform/engine/widgets/scroll_view.h"

#include <algorithm>

#include "platform/engine/actions/actions.h"
#include "platform/engine/drawing/painter.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 6;      // Points that a finger may wander and still tap.
constexpr float kSpeedMemory = 0.05F;    // Seconds over which the finger's speed is averaged.
constexpr float kCoastingMemory = 0.3F;  // Seconds in which a fling slows to about a third.
constexpr float kRestingSpeed = 30;      // Points a second.
constexpr float kGlideSeconds = 0.15F;
constexpr int kGlideTag = -2;
// Measuring and coasting share the name, so one Unschedule ends either.
constexpr const char* kMotionTimer = "scroll motion";
constexpr float kWheelStep = 60;  // Points a notch: about two lines of text.

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction) : m_content(AddNew<Node>()), m_direction(direction) {
    SetSize(viewSize);
    m_content->SetSize(viewSize);
    TakeTouches(0, Swallow::No);
}

void ScrollView::SetContent(Node* content) {
    if (!content) return;
    RemoveChild(m_content);
    m_content = content;
    content->SetAnchor(kBottomLeft);
    AddChild(content);
}

void ScrollView::SetOffset(Point offset, bool animated) {
    StopMoving();
    if (!animated) return MoveContent(offset);
    const auto glide = [this, offset](Node&) {
        // At fraction 1 the second term is zero, so the glide ends exactly at the offset. From
        // -300 to -600, half way is -450.
        return
            [this, from = Offset(), offset](float fraction) { MoveContent(offset + (from - offset) * (1 - fraction)); };
    };
    Run(Tween(kGlideSeconds, glide), kGlideTag);
}

void ScrollView::ScrollToTop() {
    SetOffset({Offset().x, Height() - m_content->Height()});
}

bool ScrollView::OnTouchBegan(const Touch& touch) {
    if (!IsHitBy(touch.location)) return false;
    // A touch halts coasting at once but not a glide, so a mere tap lets a turning page settle.
    Unschedule(kMotionTimer);
    m_dragging = false;
    return true;
}

void ScrollView::OnTouchMoved(const Touch& touch) {
    // The first step covers the whole way from the start, so the content catches up with the
    // finger; later ones go from the previous point.
    const float distance = Along(ToLocal(touch.location) - ToLocal(m_dragging ? touch.previous : touch.start));
    if (!m_dragging) {
        if (std::abs(distance) < kDragThreshold) return;
        StopMoving();
        m_dragging = true;
        ScheduleEveryFrame(kMotionTimer, [this](float seconds) { MeasureSpeed(seconds); });
    }
    m_draggedThisFrame += distance;
    ScrollBy(distance);
}

void ScrollView::OnTouchEnded(const Touch&) {
    if (!std::exchange(m_dragging, false)) return;
    // Saved first because StopMoving clears it.
    const float speed = m_speed;
    StopMoving();
    OnDragEnded(speed);
    if (m_onScroll) m_onScroll();
}

void ScrollView::OnTouchCancelled(const Touch& touch) {
    m_speed = 0;
    // The qualified call skips a subclass's OnTouchEnded, but OnDragEnded is still virtual, so a
    // PageView settles here too.
    ScrollView::OnTouchEnded(touch);
}

bool ScrollView::OnWheel(Point location, float notches) {
    if (!IsHitBy(location) || m_dragging) return false;
    StopMoving();
    const float towardsTheStart = notches * kWheelStep;
    // Nearing the top lowers y, while nearing the left raises x, hence the sign.
    ScrollBy(m_direction == ScrollDirection::Vertical ? -towardsTheStart : towardsTheStart);
    return true;
}

void ScrollView::OnDragEnded(float speed) {
    m_speed = speed;
    ScheduleEveryFrame(kMotionTimer, [this](float seconds) { Coast(seconds); });
}

void ScrollView::ClipChildren(Painter& painter) {
    painter.ClipTo(Rect({}, GetSize()));
}

// Answers whether the content went the whole way. Content that is too small stays at the top or the left, and
// content that was set beyond an end may come back from there.
bool ScrollView::ScrollBy(float distance) {
    const bool vertical = m_direction == ScrollDirection::Vertical;
    // View 100 and content 300 give limits of -200 and 0. Content of 60 gives 40 and 40 when
    // vertical, but 0 and 0 when horizontal.
    const float slack = vertical ? Height() - m_content->Height() : Width() - m_content->Width();
    const float lowest = vertical ? slack : std::min(slack, 0.F);
    const float highest = vertical ? std::max(slack, 0.F) : 0;
    const float from = Along(Offset());
    const float to = std::clamp(from + distance, std::min(lowest, from), std::max(highest, from));
    if (to != from) MoveContent(vertical ? Point(Offset().x, to) : Point(to, Offset().y));
    return to == from + distance;
}

void ScrollView::MoveContent(Point offset) {
    m_content->SetPosition(offset);
    OnScrolled();
    if (m_onScroll) m_onScroll();
}

void ScrollView::MeasureSpeed(float seconds) {
    if (seconds <= 0) return;
    // The old speed weighs exp(-seconds / kSpeedMemory), about 0.72 at 60 frames a second. A
    // finger at rest adds 0, so holding still before letting go fades the fling.
    m_speed = std::lerp(std::exchange(m_draggedThisFrame, 0) / seconds, m_speed, std::exp(-seconds / kSpeedMemory));
}

void ScrollView::Coast(float seconds) {
    m_speed *= std::exp(-seconds / kCoastingMemory);
    // A move cut short means that an end was reached.
    if (std::abs(m_speed) < kRestingSpeed || !ScrollBy(m_speed * seconds)) StopMoving();
}

void ScrollView::StopMoving() {
    Unschedule(kMotionTimer);
    StopAction(kGlideTag);
    m_speed = 0;
    m_draggedThisFrame = 0;
}

}  // namespace engine
