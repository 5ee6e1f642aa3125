// The phases of a hand and what a seat can do in each. The values travel.
#pragma once

#include <cstdint>

namespace KT4PDDZ_NAMESPACE {

enum class GamePhase : uint8_t { None, Waiting, Dealing, Calling, Robbing, Doubling, Playing, Balance };

enum class ENM_CALL_ACT : uint8_t { None, Call, NoCall, TimeOut, ByServer, Forced };

enum class ENM_ROB_ACT : uint8_t { None, Rob, NoRob, TimeOut, ByServer };

enum class ENM_RISE_ACT : uint8_t {
    None,
    NoChoice,  // the clock ran out for a seat that was not allowed to double
    Double,
    NoDouble,
    TimeOut,
    ByServer,
};

enum class ENM_MINGPAI_STATUS : uint8_t { None, DuringDeal, AfterDeal };

enum class ENM_GIVECARD_ACT : uint8_t {
    None,
    Pass,
    Play,
    TrusteePass,
    TrusteePlay,
    TimeOutPlay,
    TimeOutPass,
    ServerTimeOutPass,
    ServerPlay,
    ServerTimeOutPlay,
    ServerPass,
};

constexpr bool IsPlayAct(ENM_GIVECARD_ACT act) {
    using enum ENM_GIVECARD_ACT;
    return act == Play || act == TrusteePlay || act == TimeOutPlay || act == ServerPlay || act == ServerTimeOutPlay;
}

constexpr bool IsTimeOutAct(ENM_GIVECARD_ACT act) {
    using enum ENM_GIVECARD_ACT;
    return act == TimeOutPlay || act == TimeOutPass || act == ServerTimeOutPass || act == ServerTimeOutPlay;
}

// Made by the player's own client, as opposed to the server on his behalf.
constexpr bool IsClientAct(ENM_GIVECARD_ACT act) {
    return act >= ENM_GIVECARD_ACT::Pass && act <= ENM_GIVECARD_ACT::TimeOutPass;
}

enum class ENM_GIVECARD_FAILED_REASON { None, AlreadyActed, NotAHand, NotComparable, NotLarger, NoSeatToBeat };

// What a turn clock is waiting for.
enum class ENM_CLOCK_EVENTID : int32_t { Deal, Call, Rob, Rise, RiseWithoutChoice, GiveCard };
inline constexpr int kClockEventCount = 6;

}  // namespace KT4PDDZ_NAMESPACE
