// An input is a run of steps: a byte that says what happens, and the bytes that it happens with. A marker parts them,
// not a length, so that a mutation inside one step leaves the others whole.
#pragma once

#include <vector>

#include "common/bytes.h"

namespace fuzz {

struct Step {
    // Any byte picks something.
    template <class Kind>
    Kind As() const {
        return static_cast<Kind>(kind % static_cast<uint8_t>(Kind::Count));
    }
    template <class Table>
    const auto& PickFrom(const Table& table) const {
        return table[kind % std::size(table)];
    }

    uint8_t kind = 0;
    common::Bytes data;
};

using Steps = std::vector<Step>;

template <class Kind>
Step MakeStep(Kind kind, common::ByteView data = {}) {
    return {static_cast<uint8_t>(kind), {data.begin(), data.end()}};
}

Steps SplitSteps(common::ByteView input);
common::Bytes JoinSteps(std::span<const Step> steps);

}  // namespace fuzz
