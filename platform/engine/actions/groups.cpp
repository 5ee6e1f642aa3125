// The actions that take no time, and those that are made of other actions.
#include <algorithm>

#include "platform/engine/actions/actions.h"
#include "platform/engine/nodes/node.h"

namespace engine {
namespace {

// Advance takes no time: it applies the effect and hands on all the seconds it was given. The
// effect may remove the node, so m_node is not read after the call.
class InstantPlayback : public Playback {
public:
    InstantPlayback(Node& node, std::function<void(Node&)> effect) : m_node(node), m_effect(std::move(effect)) {}

    std::optional<double> Advance(double seconds, const bool&) override {
        m_effect(m_node);
        return seconds;
    }

private:
    Node& m_node;
    std::function<void(Node&)> m_effect;
};

// Plays the steps in turn, `rounds` times over or for ever. What one step leaves of a frame goes to the next.
class SequencePlayback : public Playback {
public:
    // Needs at least one step, since front() is started here; m_steps is declared before m_current
    // and so is filled by then. Later steps start only when their turn comes, and see the node as
    // the earlier ones left it.
    SequencePlayback(Node& node, std::vector<Action> steps, std::optional<int> rounds)
        : m_node(node), m_steps(std::move(steps)), m_roundsLeft(rounds), m_current(m_steps.front().Start(node)) {}

    std::optional<double> Advance(double seconds, const bool& stopped) override {
        std::optional<double> secondsAtLastRound;
        for (;;) {
            const auto unused = m_current->Advance(seconds, stopped);
            // A callback in the step can have set `stopped`, and the node may be gone by then, so
            // this check comes before the next Start uses it.
            if (!unused || stopped) return std::nullopt;
            seconds = *unused;
            m_index = (m_index + 1) % m_steps.size();
            // A round ends when the index wraps to 0. With two steps and two rounds the index goes
            // 1, 0, 1, 0 while m_roundsLeft falls from 2 to 1 to 0.
            if (m_index == 0 && m_roundsLeft && --*m_roundsLeft == 0) return seconds;
            m_current = m_steps[m_index].Start(m_node);
            // An endless round that takes no time must not hang the frame.
            if (m_index == 0 && !m_roundsLeft && std::exchange(secondsAtLastRound, seconds) == seconds) {
                // The first round to end in a call only records its seconds, so an endless round
                // of mere callbacks runs twice in one Advance and goes on in the next.
                return std::nullopt;
            }
        }
    }

private:
    Node& m_node;
    std::vector<Action> m_steps;
    std::optional<int> m_roundsLeft;
    std::size_t m_index = 0;
    std::unique_ptr<Playback> m_current;
};

class SpawnPlayback : public Playback {
public:
    SpawnPlayback(Node& node, const std::vector<Action>& parts) {
        for (const Action& part : parts) m_running.push_back(part.Start(node));
    }

    std::optional<double> Advance(double seconds, const bool& stopped) override {
        // Each part gets the full seconds, and the one that ends last leaves the least. Given 0.5
        // for parts that need 0.1 and 0.4, the group hands on 0.1.
        double leastUnused = seconds;
        for (auto& part : m_running) {
            const auto unused = part->Advance(seconds, stopped);
            if (stopped) return std::nullopt;
            if (!unused) continue;
            leastUnused = std::min(leastUnused, *unused);
            // Only emptied here, because erasing inside the loop would invalidate its iterators.
            part.reset();
        }
        std::erase(m_running, nullptr);
        return m_running.empty() ? std::optional(leastUnused) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Playback>> m_running;
};

std::vector<Action> EachReversed(std::vector<Action> actions) {
    for (Action& action : actions) action = action.Reversed();
    return actions;
}

// Without a value in `rounds` the action never ends, so nothing placed after it in a sequence is
// reached. No steps, or rounds of 0 or less, give the empty action, which keeps front() in
// SequencePlayback valid. The reverse turns round both the order and each step: A, B becomes B
// reversed, A reversed.
Action Rounds(const std::vector<Action>& steps, std::optional<int> rounds) {
    if (steps.empty() || rounds.value_or(1) <= 0) return {};
    return Action([=](Node& node) { return std::make_unique<SequencePlayback>(node, steps, rounds); },
                  [=] {
                      return Rounds(EachReversed({steps.rbegin(), steps.rend()}), rounds);
                  });
}

}  // namespace

Action::Action() : Action(CallWithNode([](Node&) {})) {}

// The recipe is const and holds no progress; what changes during a run lives in the Playback that
// the starter makes.
Action::Action(Starter starter, Reverser reverser)
    : m_recipe(std::make_shared<const Recipe>(Recipe{std::move(starter), std::move(reverser)})) {}

Action CallWithNode(std::function<void(Node&)> callback) {
    return Action(
        [callback = std::move(callback)](Node& node) { return std::make_unique<InstantPlayback>(node, callback); });
}

Action Call(std::function<void()> callback) {
    return CallWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Action Place(Point position) {
    return CallWithNode([position](Node& node) { node.SetPosition(position); });
}

Action RemoveSelf() {
    return CallWithNode([](Node& node) { node.RemoveFromParent(); });
}

Action Sequence(std::vector<Action> steps) {
    return Rounds(steps, 1);
}

Action Repeat(Action action, int times) {
    return Rounds({std::move(action)}, times);
}

Action RepeatForever(Action action) {
    return Rounds({std::move(action)}, std::nullopt);
}

Action Spawn(std::vector<Action> parts) {
    // Parts run side by side, so the reverse turns each one round but keeps their order.
    return Action([parts](Node& node) { return std::make_unique<SpawnPlayback>(node, parts); },
                  [parts] { return Spawn(EachReversed(parts)); });
}

}  // namespace engine
