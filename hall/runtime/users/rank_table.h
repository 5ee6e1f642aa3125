// The names of the ranks and the points from which each holds, from "Rank.ini".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace LxGame {

class RankTable {
public:
    // Nothing without the file; an empty table for one that cannot be parsed.
    static std::optional<RankTable> Load();

    // The highest rank that the points reach, else the lowest of all; empty for an empty table.
    std::string NameFor(int32_t points) const;

private:
    struct Rank {
        std::string name;
        int32_t threshold;
    };

    std::vector<Rank> m_ranks;
};

}  // namespace LxGame
