// What the game's XML file in the save directory says about statistics.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace LxGame {

struct BillAddress {
    uint32_t ip = 0;  // network byte order; 0 when no host could be resolved
    uint16_t port = 0;
};

// Empty without the file or the list.
std::vector<int32_t> LoadNeedReportIDs(int gameId);

// A random address and port of the file's lists, each 0 when the drawn entry does not parse; nothing unless both
// lists have an entry.
std::optional<BillAddress> DrawBillAddress(int gameId);
// The first address of the default statistics host, 0 when it has none. May keep the caller waiting for the resolver.
uint32_t ResolveDefaultBillHost();
uint16_t DefaultBillPort();

}  // namespace LxGame
