// A purchase through the access proxy. The hall carries these records without interpreting them; the numbered
// fields mean something to the shop server only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace LxGame {

inline constexpr std::size_t kMaxBuyItems = 30;

struct BuyItem {
    int16_t i1 = 0;
    int32_t type = 0;
    int32_t i3 = 0, i4 = 0, i5 = 0, i6 = 0, i7 = 0;
    int32_t p1 = 0, p2 = 0;  // travel for some item types only
    std::string name;
    int16_t i8 = 0, i9 = 0;
};

struct tagBuyItemRequest {
    int32_t h1 = 0, h2 = 0, h3 = 0, h4 = 0, h5 = 0, h6 = 0, h7 = 0;
    int16_t m1 = 0, m2 = 0, m3 = 0;
    std::vector<BuyItem> items;  // cut to kMaxBuyItems when sent
    int32_t t1 = 0;
    int16_t t2 = 0;
    std::array<int32_t, 7> t3ToT9{};
    std::string text1;
    std::string text2;
    std::vector<uint8_t> data;
};

struct BuyOrder {
    int16_t o1 = 0;
    int32_t o2 = 0, o3 = 0, o4 = 0, o5 = 0, o6 = 0;
    std::vector<BuyItem> items;  // at most 16
};

struct tagBuyItemResponse {
    int16_t result = 0;
    std::string textA, textB, textC, textD;
    int32_t valueE = 0, valueF = 0, valueG = 0;
    std::array<int32_t, 5> r1ToR5{};
    std::vector<BuyOrder> orders;  // at most 30
};

}  // namespace LxGame
