#include "platform/engine/actions/action_runner.h"

#include <algorithm>

#include "platform/engine/nodes/node.h"

namespace engine {

bool ActionRunner::Entry::Matches(const Node& other, std::optional<int> otherTag) const {
    return !stopped && node == &other && tag == otherTag.value_or(tag);
}

ActionRunner& ActionRunner::Shared() {
    static auto* runner = new ActionRunner;
    return *runner;
}

void ActionRunner::Add(Node& node, const Action& action, int tag) {
    m_entries.push_back(std::make_unique<Entry>(Entry{&node, tag, action.Start(node)}));
}

void ActionRunner::Stop(const Node& node, std::optional<int> tag) {
    for (const auto& entry : m_entries) entry->stopped |= entry->Matches(node, tag);
    Sweep();
}

bool ActionRunner::Has(const Node& node) const {
    return std::ranges::any_of(m_entries, [&](const auto& entry) { return entry->Matches(node, std::nullopt); });
}

bool ActionRunner::IsAnimating() const {
    return std::ranges::any_of(m_entries,
                               [](const auto& entry) { return !entry->stopped && entry->node->IsOnStage(); });
}

void ActionRunner::Tick(double seconds) {
    m_busy = true;
    for (std::size_t index = 0, count = m_entries.size(); index < count; ++index) {
        Entry& entry = *m_entries[index];
        if (entry.stopped || !entry.node->IsOnStage()) continue;
        if (entry.playback->Advance(seconds, entry.stopped)) entry.stopped = true;
    }
    m_busy = false;
    Sweep();
}

void ActionRunner::Sweep() {
    if (m_busy) return;
    // A callback's captures may stop actions as they die, so each entry leaves the list before it is destroyed.
    for (;;) {
        const auto found = std::ranges::find_if(m_entries, [](const auto& entry) { return entry->stopped; });
        if (found == m_entries.end()) return;
        const auto dying = std::move(*found);
        m_entries.erase(found);
    }
}

}  // namespace engine
