/*
 * Loads rank names with their thresholds from a section of an ini file and finds the name for a
 * number of points. The entries stay in the order the section yields them, so the lookup scans the
 * whole list and does not rely on sorting.
 */
#include "hall/runtime/users/rank_table.h"

#include <algorithm>

#include "common/bytes.h"
#include "common/numbers.h"
#include "hall/api/file_mgr.h"
#include "hall/runtime/text/config_parser.h"

namespace LxGame {
namespace {

constexpr size_t kMaxRanks = 100;
constexpr size_t kMaxNameLength = 20;

}  // namespace

std::optional<RankTable> RankTable::Load() {
    IConfigParser* parser = GetConfigParserInstance();
    const auto text = ReadWholeFile("Rank.ini");
    if (!parser || !text) return std::nullopt;

    RankTable table;
    if (!parser->Open(common::AsBytes(*text).data(), static_cast<int>(text->size()))) return table;
    const _tag_SECTION* section = parser->GetSection("Rank");
    if (!section) return table;
    for (const auto& [name, value] : section->keys) {
        // Skipped entries do not count towards the limit.
        if (name.empty() || value.empty() || table.m_ranks.size() == kMaxRanks) continue;
        table.m_ranks.push_back({name.substr(0, kMaxNameLength), common::LeadingNumber<int>(value)});
    }
    return table;
}

std::string RankTable::NameFor(int32_t points) const {
    if (m_ranks.empty()) return {};
    const Rank* best = &*std::ranges::min_element(m_ranks, {}, &Rank::threshold);
    for (const Rank& rank : m_ranks) {
        // With thresholds 0, 100 and 500, 250 points move from 0 to 100 and stop there, while -5
        // points keep the lowest. Of equal thresholds the first stays.
        if (rank.threshold <= points && rank.threshold > best->threshold) best = &rank;
    }
    return best->name;
}

}  // namespace LxGame
