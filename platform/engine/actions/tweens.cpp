// The actions that change a node steadily.
#include <algorithm>
#include <cmath>

#include "platform/engine/actions/actions.h"
#include "platform/engine/nodes/progress.h"
#include "platform/engine/nodes/sprite.h"

namespace engine {
namespace {

// Turns elapsed time into a fraction for its step. The step is made in the first Advance, not in
// the constructor, so changes made to the node between the start of the run and its first frame
// still count as the starting state.
class TweenPlayback : public Playback {
public:
    TweenPlayback(Node& node, double duration, std::function<TweenStep(Node&)> begin)
        : m_node(node), m_duration(duration), m_begin(std::move(begin)) {}

    std::optional<double> Advance(double seconds, const bool&) override {
        if (!m_step) m_step = m_begin(m_node);
        m_elapsed += seconds;
        // The last call passes exactly 1, so the target is met without rounding error. A duration
        // of 0 ends at once and never reaches the division.
        const bool ended = m_elapsed >= m_duration - kTimeTolerance;
        m_step(ended ? 1 : static_cast<float>(m_elapsed / m_duration));
        // With a duration of 0.1 and 0.11 elapsed, 0.01 goes to the next step. Ending within the
        // tolerance can leave the difference just below 0, hence the max.
        return ended ? std::optional(std::max(0.0, m_elapsed - m_duration)) : std::nullopt;
    }

private:
    Node& m_node;
    double m_duration;
    std::function<TweenStep(Node&)> m_begin;
    TweenStep m_step;
    double m_elapsed = 0;
};

// The start is captured once and each call writes an absolute position. Two moves running on one
// node therefore do not add up: the one advanced later in the frame wins.
TweenStep MoveStep(Node& node, Point to) {
    return [&node, from = node.GetPosition(), to](float fraction) {
        node.SetPosition({std::lerp(from.x, to.x, fraction), std::lerp(from.y, to.y, fraction)});
    };
}

TweenStep ScaleStep(Node& node, float toX, float toY) {
    return [&node, fromX = node.ScaleX(), fromY = node.ScaleY(), toX, toY](float fraction) {
        node.SetScale(std::lerp(fromX, toX, fraction), std::lerp(fromY, toY, fraction));
    };
}

// Interpolates the plain numbers and does not look for the shorter way round: from 350 to 10 it
// turns back through 340 degrees.
TweenStep RotateStep(Node& node, float to) {
    return [&node, from = node.Rotation(), to](float fraction) { node.SetRotation(std::lerp(from, to, fraction)); };
}

TweenStep FadeStep(Node& node, int to) {
    return [&node, from = node.Opacity(), to](float fraction) {
        // Rounds to the nearest value, where a bare cast would cut off: halfway from 0 to 255 is
        // 127.5 and sets 128.
        node.SetOpacity(static_cast<int>(std::lround(std::lerp(from, to, fraction))));
    };
}

// Applies `prepare` as soon as the action is run, so that no frame shows the node as it was before.
Action Prepared(std::function<void(Node&)> prepare, Action action, Action::Reverser reverser) {
    return Action(
        [prepare = std::move(prepare), action = std::move(action)](Node& node) {
            // As the first step of a sequence this runs together with the whole action; as a later
            // step, only when its turn comes.
            prepare(node);
            return action.Start(node);
        },
        std::move(reverser));
}

void ShowFrame(Node& node, Frame* frame) {
    // Other kinds of node are left as they are.
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->SetFrame(frame);
}

}  // namespace

Action Tween(float seconds, std::function<TweenStep(Node&)> begin, Action::Reverser reverser) {
    // Each playback gets its own copy of `begin` and reads the node anew. Repeating a MoveBy of 10
    // three times therefore ends 30 further on.
    return Action([seconds, begin = std::move(begin)](
                      Node& node) { return std::make_unique<TweenPlayback>(node, seconds, begin); },
                  std::move(reverser));
}

Action MoveTo(float seconds, Point position) {
    // No reverser is given: the position to go back to is known only once a run has begun.
    return Tween(seconds, [=](Node& node) { return MoveStep(node, position); });
}

Action MoveBy(float seconds, Point distance) {
    const auto begin = [=](Node& node) { return MoveStep(node, node.GetPosition() + distance); };
    return Tween(seconds, begin, [=] { return MoveBy(seconds, -distance); });
}

Action ScaleTo(float seconds, float scale) {
    return ScaleTo(seconds, scale, scale);
}

Action ScaleTo(float seconds, float scaleX, float scaleY) {
    return Tween(seconds, [=](Node& node) { return ScaleStep(node, scaleX, scaleY); });
}

Action ScaleBy(float seconds, float factor) {
    const auto begin = [=](Node& node) { return ScaleStep(node, node.ScaleX() * factor, node.ScaleY() * factor); };
    // The reverse of factor 4 is 0.25. A factor of 0 has no inverse, so its reverse uses 1 and
    // leaves the scale alone.
    return Tween(seconds, begin, [=] { return ScaleBy(seconds, factor == 0 ? 1 : 1 / factor); });
}

Action RotateTo(float seconds, float degrees) {
    return Tween(seconds, [=](Node& node) { return RotateStep(node, degrees); });
}

Action RotateBy(float seconds, float degrees) {
    const auto begin = [=](Node& node) { return RotateStep(node, node.Rotation() + degrees); };
    return Tween(seconds, begin, [=] { return RotateBy(seconds, -degrees); });
}

Action FadeTo(float seconds, int opacity) {
    return Tween(seconds, [=](Node& node) { return FadeStep(node, opacity); });
}

Action FadeIn(float seconds) {
    // The opacity is set to 0 before the inner FadeTo reads its start value, so the fade always
    // covers the whole range.
    return Prepared([](Node& node) { node.SetOpacity(0); }, FadeTo(seconds, kOpaque), [=] { return FadeOut(seconds); });
}

Action FadeOut(float seconds) {
    const auto begin = [](Node& node) { return FadeStep(node, 0); };
    return Tween(seconds, begin, [=] { return FadeIn(seconds); });
}

Action Delay(float seconds) {
    // The step does nothing but must exist, because TweenPlayback calls it in each Advance.
    return Tween(seconds, [](Node&) { return [](float) {}; });
}

Action ProgressTo(float seconds, float percent) {
    return Tween(seconds, [=](Node& node) -> TweenStep {
        auto* progress = dynamic_cast<Progress*>(&node);
        // On another kind of node the time still passes, so a sequence around it keeps its length.
        if (!progress) return [](float) {};
        return [=, from = progress->Percent()](float fraction) {
            progress->SetPercent(std::lerp(from, percent, fraction));
        };
    });
}

Action Animate(std::vector<Ref<Frame>> frames, float secondsPerFrame) {
    // Done before counting, so skipped frames take no time either.
    std::erase_if(frames, [](const Ref<Frame>& frame) { return !frame; });
    if (frames.empty()) return {};
    const auto count = static_cast<float>(frames.size());
    const auto begin = [=](Node& node) {
        return [=, &node](float fraction) {
            // The fraction picks the frame by equal shares: with 4 frames, 0.25 gives index 1 and
            // 0.99 gives 3. At fraction 1 the product is 4, one past the end, and the min brings
            // it back to 3.
            ShowFrame(node, frames[static_cast<std::size_t>(std::min(fraction * count, count - 1))]);
        };
    };
    return Prepared([first = frames.front()](Node& node) { ShowFrame(node, first); },
                    Tween(count * secondsPerFrame, begin),
                    [=] {
                        return Animate({frames.rbegin(), frames.rend()}, secondsPerFrame);
                    });
}

}  // namespace engine
