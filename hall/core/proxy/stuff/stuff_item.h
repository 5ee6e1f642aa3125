// "Stuff" is what the proxy's directory service hands out: numbered configuration files and online numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace LxGame {

class AnswerReader;

enum class StuffId : uint16_t {
    // Items of command 10001.
    DirOnlineNumbers = 140,
    DirMainServerList = 141,
    DirGameXml = 142,
    // Items of command 10401.
    OnlineNumbers = 35,
    MainServerList = 400,
    OldMainServerList = 501,
    GameXml = 502,
    Missions = 509,
};

using StuffHash = std::array<uint8_t, 16>;  // MD5

// No item is allowed to unpack to more than this.
inline constexpr uint32_t kMaxStuffSize = 4 << 20;

// Reads an item's two lengths and its data. Nothing when the data is not all there, which also fails the reader, or
// when it does not unpack within its stated length.
std::optional<std::vector<uint8_t>> ReadStuffData(AnswerReader& reader, bool compressed);

}  // namespace LxGame
