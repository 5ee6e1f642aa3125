#include "common/numbers.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Numbers, TheStrictReadingWantsAWholeNumberThatFits) {
    EXPECT_EQ(ParseNumber<uint16_t>("65535"), 65535);
    EXPECT_EQ(ParseNumber<uint8_t>("fF", 16), 255);
    for (const char* text : {"", "65536", "-1", " 1", "1x"}) EXPECT_FALSE(ParseNumber<uint16_t>(text)) << text;
}

TEST(Numbers, TheLenientReadingTakesWhatItFindsWithinTheView) {
    EXPECT_EQ(LeadingNumber<int>(" -12 beans"), -12);
    EXPECT_EQ(LeadingNumber<int>("beans"), 0);
    EXPECT_EQ(LeadingNumber<int>(std::string_view("123", 2)), 12);
    EXPECT_EQ(LeadingNumber<uint32_t>("4294967295"), 4294967295U);
}

}  // namespace
}  // namespace common
