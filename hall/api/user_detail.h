// What the access proxy knows about a player: beans, VIP standing, owned items and playing record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace LxGame {

// Bits: a query may ask for several kinds, an answer is of one.
enum UserQueryKind : int {
    kQueryMoney = 1,
    kQueryVipNick = 2,
    kQueryBackground = 4,
    kQueryPlayerDetail = 8,
    kQueryAll = 15,
};

struct tagVipNick {
    uint32_t uin = 0;
    std::string nick;  // GBK, at most 127 bytes
    int16_t vipType = 0;
    int16_t vipLevel = 0;
    int32_t extra = 0;  // opaque to the hall
};

struct BackgroundItem {
    int32_t id = 0;
    int32_t validTime = 0;  // when it expires, in seconds on the server's clock
};

struct tagBackgroundDetail {
    uint32_t uin = 0;
    int32_t serverTime = 0;             // seconds
    std::vector<BackgroundItem> items;  // at most 32
};

// The fields stand in wire order. The game reads `points` and `winRate`; the blocks between are the server's own
// and are named for their widths.
struct tagPlayerAppDetail {
    uint32_t uin = 0;
    int32_t gameId = 0;
    std::string name;  // GBK, at most 39 bytes

    struct {
        uint8_t byte1 = 0;
        int16_t word = 0;
        uint8_t byte2 = 0;
        std::array<int32_t, 5> values{};
        std::array<uint8_t, 3> bytes1{};
        int32_t value = 0;
        std::array<uint8_t, 3> bytes2{};
        int64_t amount = 0;
        uint8_t byte3 = 0;
    } profile;
    struct {
        int16_t word = 0;
        std::array<int32_t, 6> values{};
    } standing;
    int16_t recordWord = 0;
    int32_t points = 0;
    std::array<int32_t, 5> recordValues{};
    uint8_t winRate = 0;  // percent
};

struct HallUserDetailInfo {
    int64_t beans = 0;
    tagVipNick vip;
    tagBackgroundDetail background;
    tagPlayerAppDetail detail;
};

// The answer to one query, in the order of the kinds; money is the bean count.
using UserQueryAnswer = std::variant<int64_t, tagVipNick, tagBackgroundDetail, tagPlayerAppDetail>;

}  // namespace LxGame
