// IPv4 addresses, always in network byte order, and the kind of network that the device is on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace LxGame {

// The carrier code of the last directory answer: 0 (unknown), 1 or 2.
inline uint32_t g_unNetworkTypeISP = 0;

// The system's network type, refined by the carrier code where the type does not name a carrier itself.
int GetNetWorkType();

std::string AddressToText(uint32_t ip);
std::optional<uint32_t> ParseAddress(const std::string& dotted);
// The first address of a host. Waits for the resolver unless the name is dotted already.
std::optional<uint32_t> ResolveHost(const std::string& host);

}  // namespace LxGame
