// Builders of actions. All are linear and take their duration first:
//     card->Run(Sequence(Spawn(MoveTo(0.1F, seat), ScaleTo(0.1F, 0.3F)), Call([this] { Landed(); })));
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "platform/engine/actions/action.h"
#include "platform/engine/core/geometry.h"
#include "platform/engine/resources/frame.h"

namespace engine {

Action MoveTo(float seconds, Point position);
Action MoveBy(float seconds, Point distance);
Action ScaleTo(float seconds, float scale);
Action ScaleTo(float seconds, float scaleX, float scaleY);
Action ScaleBy(float seconds, float factor);
Action RotateTo(float seconds, float degrees);
Action RotateBy(float seconds, float degrees);
// FadeIn starts from transparent; the other two start from the opacity that the node has.
Action FadeIn(float seconds);
Action FadeOut(float seconds);
Action FadeTo(float seconds, int opacity);
Action Delay(float seconds);
// For a Progress node.
Action ProgressTo(float seconds, float percent);
// For a Sprite, which keeps the last frame. Null frames are skipped.
Action Animate(std::vector<Ref<Frame>> frames, float secondsPerFrame);

// Anything else that changes steadily: `begin` sees the node as the run starts and gives what applies a fraction 0..1.
using TweenStep = std::function<void(float fraction)>;
Action Tween(float seconds, std::function<TweenStep(Node&)> begin, Action::Reverser reverser = {});

Action Place(Point position);
// A callback may remove its own node; the rest of the action is then dropped.
Action Call(std::function<void()> callback);
Action CallWithNode(std::function<void(Node&)> callback);
Action RemoveSelf();

Action Sequence(std::vector<Action> steps);
// Side by side, until the longest has ended.
Action Spawn(std::vector<Action> parts);
Action Repeat(Action action, int times);
Action RepeatForever(Action action);

inline Action Reverse(const Action& action) {
    return action.Reversed();
}

template <std::same_as<Action>... More>
Action Sequence(Action first, More... more) {
    return Sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <std::same_as<Action>... More>
Action Spawn(Action first, More... more) {
    return Spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

}  // namespace engine
