// IPv4 addresses, always in network byte order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace common {

std::string AddressToText(uint32_t ip);
std::optional<uint32_t> ParseAddress(const std::string& dotted);
// The first address of a host. Waits for the resolver unless the name is dotted already.
std::optional<uint32_t> ResolveHost(const std::string& host);

}  // namespace common
