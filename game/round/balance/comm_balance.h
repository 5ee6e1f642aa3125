// Works out how the stake of a hand grew, from the table's records: bind it, run it, read the result.
#pragma once

#include <array>
#include <cstdint>

#include "game/round/records/game_status.h"
#include "game/round/records/player_info.h"

namespace KT4PDDZ_NAMESPACE {

struct STRUCT_COMM_BALANCE_RET {
    int64_t publicMult = 1;  // the base multiple times the next five
    int32_t robMult = 1;
    int32_t mingPaiMult = 1;
    int32_t lastHandTaskMult = 1;
    int64_t bombMult = 1;
    int32_t springMult = 1;
    int32_t landlordRiseMult = 1;
    std::array<int32_t, kSeatCount> riseMult{1, 1, 1, 1};  // by chair; the landlord's is the sum of the other three

    void InitCommBalanceRet() { *this = STRUCT_COMM_BALANCE_RET{}; }
};

class CCommBalance {
public:
    // The records are borrowed. False when any but the task is missing.
    bool InitCommBalance(const STRUCT_GAMECFG_COMM* config, const STRUCT_GAMESTATUS_COMM* status,
                         const STRUCT_OTHER_STATUS_COMM* task, const SeatsByChair& seats);
    void FinalizeCommBalance() { *this = CCommBalance{}; }

    // False when unbound, and when a spring is to be counted without a landlord.
    bool CountMult(bool countSpring, bool landlordWon);
    const STRUCT_COMM_BALANCE_RET& GetBalanceRet() const { return m_result; }

    // The single steps; each does nothing when unbound.
    void CountChunTianMult(bool landlordWon);
    void CountRobMult();
    void CountMingPaiMult();
    void CountBombMult();
    void CountLastHandTaskMult();
    void CountPublicMult();
    void CountRiseMult();

private:
    bool IsBound() const { return m_config != nullptr; }
    bool HasLandlord() const { return IsBound() && IsSeat(m_status->landlordChair); }
    bool NoFarmerPlayed() const;
    bool LandlordPlayedOnce() const;

    const STRUCT_GAMECFG_COMM* m_config = nullptr;
    const STRUCT_GAMESTATUS_COMM* m_status = nullptr;
    const STRUCT_OTHER_STATUS_COMM* m_task = nullptr;
    SeatsByChair m_seats{};
    STRUCT_COMM_BALANCE_RET m_result;
};

}  // namespace KT4PDDZ_NAMESPACE
