// An action describes a change to a node over time. It is a value: one action can be kept, copied and run on any
// number of nodes. The builders are in actions.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Node;

// One run of an action on one node.
class Playback {
public:
    virtual ~Playback() = default;
    // Gives the unused seconds once the run has ended. `stopped` turns true when a callback stops the run.
    virtual std::optional<double> Advance(double seconds, const bool& stopped) = 0;
};

class Action {
public:
    using Starter = std::function<std::unique_ptr<Playback>(Node&)>;
    using Reverser = std::function<Action()>;

    // Does nothing and ends at once.
    Action();
    explicit Action(Starter starter, Reverser reverser = {});

    std::unique_ptr<Playback> Start(Node& node) const { return m_recipe->starter(node); }
    // The way back of a relative action, a fade in or out, a frame animation or a group; others stay as they are.
    Action Reversed() const { return m_recipe->reverser ? m_recipe->reverser() : *this; }

private:
    struct Recipe {
        Starter starter;
        Reverser reverser;
    };

    std::shared_ptr<const Recipe> m_recipe;
};

}  // namespace engine
