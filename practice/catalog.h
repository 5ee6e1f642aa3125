// What the practice servers offer: the rooms, their missions, and the shop's goods.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace practice {

inline constexpr int16_t kGameId = 242;
inline constexpr int16_t kRoomServerId = 1001;

inline constexpr int64_t kStartingBeans = 10'000;
// At login, an account below the first room's limit is filled up to this.
inline constexpr int64_t kReliefBeans = 5'000;

struct Room {
    int32_t sceneId;
    int16_t roomId;
    int32_t lowerLimit;
    int32_t upperLimit;
    int32_t multiple;
    int32_t ticket;
    std::string_view ticketName;  // The game looks the ticket up under this name.
};

inline constexpr Room kRooms[] = {
    {1242, 1, 1'000, 30'000, 5, 50, "n4pLowTickets"},
    {2242, 2, 8'000, 200'000, 20, 200, "n4pMidTickets"},
    {3242, 3, 50'000, 2'100'000'000, 100, 1'000, "n4pHightTickets"},
};

// A room's missions are worked on one after another.
struct Mission {
    int16_t id;
    int32_t sceneId;
    int32_t wins;
    int32_t reward;
};

// The game applies a notice of completion to the first four missions only.
inline constexpr Mission kMissions[] = {
    {1, 1242, 3, 1'000},
    {2, 1242, 10, 3'000},
    {3, 2242, 5, 8'000},
    {4, 3242, 5, 30'000},
};

// A card back, and the beans that come with it.
struct Goods {
    int32_t index;
    int32_t itemId;
    int32_t days;
    int32_t beans;
};

inline constexpr Goods kGoods[] = {
    {242001, 532421001, 7, 10'000},   {242002, 532421002, 7, 31'000},   {242003, 532421003, 7, 53'000},
    {242004, 532421004, 15, 110'000}, {242005, 532421005, 15, 230'000},
};

// The row whose field has that value, or null.
template <class Row, size_t Count, class Field>
const Row* FindRow(const Row (&rows)[Count], Field Row::*field, int64_t value) {
    const Row* row = std::ranges::find(rows, value, field);
    return row == std::end(rows) ? nullptr : row;
}

}  // namespace practice
