/*
 * Checks the calculation of multiples at its edges: an absent seat, a spring without a landlord,
 * and products beyond the integer range. The fixture's records are filled first, then bound, and
 * only then counted. A table of cases tries the single arithmetic step on its own.
 */
#include "game/round/balance/comm_balance.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/round/balance/tool_func.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

struct CommBalance : testing::Test {
    // One record serves as every present seat, so an act set on it is the act of all of them. A
    // null lastSeat leaves the fourth chair empty.
    bool Bind() { return balance.InitCommBalance(&config, &status, nullptr, {&seat, &seat, &seat, lastSeat}); }

    STRUCT_GAMECFG_COMM config;
    STRUCT_GAMESTATUS_COMM status;
    STRUCT_PLAYERINFO_CLIENT seat;
    const STRUCT_PLAYERINFO_CLIENT* lastSeat = &seat;
    CCommBalance balance;
};

TEST_F(CommBalance, NeedsEverySeatAndForASpringALandlord) {
    lastSeat = nullptr;
    EXPECT_FALSE(Bind());
    EXPECT_FALSE(balance.CountMult(false, true));

    lastSeat = &seat;
    EXPECT_TRUE(Bind());
    // The first argument asks for the spring, which cannot be judged without a landlord chair, so
    // the count fails; without it the same data gives the neutral multiple 1.
    EXPECT_FALSE(balance.CountMult(true, true));
    EXPECT_TRUE(balance.CountMult(false, true));
    EXPECT_EQ(balance.GetBalanceRet().publicMult, 1);
}

TEST_F(CommBalance, HugeFactorsSaturate) {
    config.baseMultiple = INT_MAX;
    // Each rule multiplies by INT_MAX on top of a base that is already INT_MAX, so an uncut
    // product would overflow.
    config.rob = config.bomb = config.rise = config.showAfterDeal = {{MathOperation::Multiply, INT_MAX}};
    status.bombs = 3;
    status.landlordChair = 1;
    status.showCards = ENM_MINGPAI_STATUS::AfterDeal;
    seat.acts = {.rob = ENM_ROB_ACT::Rob, .rise = ENM_RISE_ACT::Double};

    ASSERT_TRUE(Bind() && balance.CountMult(false, true));
    EXPECT_EQ(balance.GetBalanceRet().publicMult, INT_MAX);
    EXPECT_EQ(balance.GetBalanceRet().bombMult, INT_MAX);
    EXPECT_EQ(balance.GetBalanceRet().riseMult[1], INT_MAX);
}

// A negative operand counts exactly; only a result above the maximum is cut.
TEST(MathOperation, AddsAndMultipliesUpToTheMaximum) {
    const struct {
        int32_t value, operation, operand, max, expected;
    } kCases[] = {
        {5, 0, 3, 100, 8},    {99, 0, 3, 100, 100},   {5, 1, 3, 100, 15}, {34, 1, 3, 100, 100},
        {5, 1, 0, 100, 0},    {5, 0, -3, INT_MAX, 2}, {5, 2, 3, 100, 5},  {INT_MAX, 0, 1, INT_MAX, INT_MAX},
        {5, 1, -2, 100, -10},
    };
    // 99 + 3 and 34 * 3 both give 102 and are cut to 100. Operation 2 is unknown: the call returns
    // false and leaves the 5 as it was.
    for (auto [value, operation, operand, max, expected] : kCases) {
        EXPECT_EQ(CToolFunc::CountMathOpr(value, {MathOperation{operation}, operand}, INT_MIN, max), operation < 2);
        EXPECT_EQ(value, expected);
    }
}

}  // namespace
}  // namespace KT4PDDZ_NAMESPACE
