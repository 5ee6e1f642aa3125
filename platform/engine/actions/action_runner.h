// Advances the actions of all nodes that are on stage. Nodes reach it through Node::Run and Node::StopAllActions.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/actions/action.h"

namespace engine {

class ActionRunner {
public:
    static ActionRunner& Shared();

    void Add(Node& node, const Action& action, int tag);
    // Without a tag, all of the node's actions.
    void Stop(const Node& node, std::optional<int> tag = std::nullopt);
    bool Has(const Node& node) const;
    bool IsAnimating() const;

    // Actions added during a tick start with the next.
    void Tick(double seconds);

private:
    struct Entry {
        Node* node;
        int tag;
        std::unique_ptr<Playback> playback;
        bool stopped = false;

        bool Matches(const Node& other, std::optional<int> otherTag) const;
    };

    void Sweep();

    std::vector<std::unique_ptr<Entry>> m_entries;
    bool m_busy = false;
};

}  // namespace engine
