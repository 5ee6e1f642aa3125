/*
 * Runs the balance calculator over the records as they stand, and multiplies out one player's
 * share of its result. MultipleOf reads only the result it is given, so a caller may adjust a copy
 * before asking for a product.
 */
#include "ui/table/balance/multiples.h"

#include <limits>

#include "game/round/balance/tool_func.h"
#include "game/round/records/game_info_mgr.h"
#include "game/round/records/user_info_mgr.h"

using namespace KT4PDDZ_NAMESPACE;

std::optional<STRUCT_COMM_BALANCE_RET> CountMultiples(IGameLogic& logic, bool countSpring, bool landlordWon) {
    CGameInfoMgr& game = *logic.GetGameInfoMgr();
    const STRUCT_GAMESTATUS_CLIENT* status = game.GetGameStatusClient();
    CCommBalance calculator;
    if (!calculator.InitCommBalance(game.GetGameCfgClient(), status, &status->lastHandTask,
                                    logic.GetUserInfoMgr()->GetSeatsByChair())) {
        // An empty result means that there is no multiple to show, which is not the same as a
        // multiple of zero.
        return std::nullopt;
    }
    calculator.CountMult(countSpring, landlordWon);
    return calculator.GetBalanceRet();
}

int64_t MultipleOf(Chair chair, const STRUCT_COMM_BALANCE_RET& multiples) {
    using Limits = std::numeric_limits<int64_t>;
    int64_t product = multiples.publicMult;
    for (const int32_t factor : {multiples.landlordRiseMult, multiples.riseMult[chair]}) {
        // The product grows in place, held to the 64-bit range at each step: a public multiple of
        // 12 with doublings of 2 and 4 goes 12, 24, 96.
        CToolFunc::CountMathOpr(product, {MathOperation::Multiply, factor}, Limits::min(), Limits::max());
    }
    return product;
}
