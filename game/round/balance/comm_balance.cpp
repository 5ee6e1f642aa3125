/*
 * Turns the table's records into multipliers. CountMult resets the result and then runs the steps,
 * which have to keep their order: CountPublicMult folds together the five factors counted before
 * it. The rise multiples stay out of that product and are kept per chair. Apart from the public
 * multiple, the steps build on what the result already holds, so running one twice without a reset
 * counts it twice.
 */
#include "game/round/balance/comm_balance.h"

#include <algorithm>
#include <limits>

#include "game/round/balance/tool_func.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr int32_t kMinMultiple = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxMultiple = std::numeric_limits<int32_t>::max();

template <class T>
void Apply(T& multiple, STRUCT_MATH_OPR operation, int times = 1) {
    for (int i = 0; i < times; ++i) CToolFunc::CountMathOpr(multiple, operation, kMinMultiple, kMaxMultiple);
}

// Keeps a multiple within 32 bits, so that two of them can be multiplied in 64 bits without
// overflow.
int64_t Saturated(int64_t value) {
    CToolFunc::AdjustVal2Range(value, kMinMultiple, kMaxMultiple);
    return value;
}

}  // namespace

bool CCommBalance::InitCommBalance(const STRUCT_GAMECFG_COMM* config, const STRUCT_GAMESTATUS_COMM* status,
                                   const STRUCT_OTHER_STATUS_COMM* task, const SeatsByChair& seats) {
    // The task alone may be null, and then its multiple stays 1. A refused call leaves the earlier
    // binding as it was.
    if (!config || !status || std::ranges::count(seats, nullptr) > 0) return false;
    m_config = config;
    m_status = status;
    m_task = task;
    m_seats = seats;
    return true;
}

bool CCommBalance::CountMult(bool countSpring, bool landlordWon) {
    if (!IsBound()) return false;
    m_result.InitCommBalanceRet();
    if (countSpring) {
        // The result has been reset by now, so a failure here leaves every multiple at 1.
        if (!HasLandlord()) return false;
        CountChunTianMult(landlordWon);
    }
    CountRobMult();
    CountMingPaiMult();
    CountBombMult();
    CountLastHandTaskMult();
    CountPublicMult();
    CountRiseMult();
    return true;
}

void CCommBalance::CountChunTianMult(bool landlordWon) {
    if (!HasLandlord()) return;
    // The winner decides which test applies: a winning landlord needs farmers who never played, a
    // losing one must have played no more than once.
    if (landlordWon ? NoFarmerPlayed() : LandlordPlayedOnce()) Apply(m_result.springMult, m_config->spring.operation);
}

void CCommBalance::CountRobMult() {
    if (!IsBound()) return;
    // The operation is applied once for each seat that robbed: if it multiplies by 2, two such
    // seats give 1 * 2 * 2 = 4.
    for (const STRUCT_PLAYERINFO_CLIENT* seat : m_seats) {
        if (seat->acts.rob == ENM_ROB_ACT::Rob) Apply(m_result.robMult, m_config->rob.operation);
    }
}

void CCommBalance::CountMingPaiMult() {
    if (!IsBound()) return;
    if (m_status->showCards == ENM_MINGPAI_STATUS::DuringDeal) {
        Apply(m_result.mingPaiMult, m_config->showDuringDeal.operation);
    } else if (m_status->showCards == ENM_MINGPAI_STATUS::AfterDeal) {
        Apply(m_result.mingPaiMult, m_config->showAfterDeal.operation);
    }
}

void CCommBalance::CountBombMult() {
    if (!IsBound()) return;
    // The three kinds share one running multiple, so their order matters as soon as the
    // configuration mixes adding with multiplying.
    Apply(m_result.bombMult, m_config->bomb.operation, m_status->bombs);
    Apply(m_result.bombMult, m_config->eightCardBomb.operation, m_status->eightCardBombs);
    Apply(m_result.bombMult, m_config->jokerBomb.operation, m_status->jokerBombs);
}

void CCommBalance::CountLastHandTaskMult() {
    if (m_task && m_task->completed) Apply(m_result.lastHandTaskMult, m_task->reward);
}

void CCommBalance::CountPublicMult() {
    if (!IsBound()) return;
    const int64_t factors[] = {m_result.robMult, m_result.mingPaiMult, m_result.bombMult, m_result.springMult,
                               m_result.lastHandTaskMult};
    m_result.publicMult = m_config->baseMultiple;
    // Clamping at each step keeps the running product small enough for the next one. With a base
    // of 15, a rob multiple of 4 and a bomb multiple of 2 it goes 15, 60, 120.
    for (int64_t factor : factors) m_result.publicMult = Saturated(m_result.publicMult * Saturated(factor));
}

void CCommBalance::CountRiseMult() {
    if (!HasLandlord()) return;
    const Chair landlord = m_status->landlordChair;
    int64_t farmers = 0;
    for (Chair chair : kAllSeats) {
        // The landlord's own doubling goes to a separate field, because his entry in riseMult is
        // needed for the farmers' sum. If doubling multiplies by 2 and one farmer doubled, that
        // sum is 2 + 1 + 1 = 4.
        int32_t& multiple = chair == landlord ? m_result.landlordRiseMult : m_result.riseMult[chair];
        if (m_seats[chair]->acts.rise == ENM_RISE_ACT::Double) Apply(multiple, m_config->rise.operation);
        if (chair != landlord) farmers += multiple;
    }
    m_result.riseMult[landlord] = static_cast<int32_t>(Saturated(farmers));
}

bool CCommBalance::NoFarmerPlayed() const {
    return std::ranges::all_of(kAllSeats, [this](Chair chair) {
        return chair == m_status->landlordChair || m_seats[chair]->handCards.count >= kDealtCards;
    });
}

bool CCommBalance::LandlordPlayedOnce() const {
    const STRUCT_PLAYERINFO_CLIENT& landlord = *m_seats[m_status->landlordChair];
    // The last play and the cards still held make up a full hand only if nothing was played before
    // that last play.
    return landlord.lastPlay.count + landlord.handCards.count >= kMaxHandCards;
}

}  // namespace KT4PDDZ_NAMESPACE
