// The bus events of a hand. What an argument points to is valid only during the call.
#pragma once

#include "game/round/events/event_bus.h"
#include "game/round/messages/phase_messages.h"
#include "game/round/records/player_info.h"

namespace KT4PDDZ_NAMESPACE {

class IEvtDeal : public IEvtBase<100> {
public:
    virtual void OnDealStart() {}
    virtual void OnDealFinish() {}
};

class IEvtCall : public IEvtBase<101> {
public:
    virtual void OnPlayerCall(ViewChair /*view*/, ENM_CALL_ACT /*act*/) {}
};

class IEvtRob : public IEvtBase<102> {
public:
    // `candidate` would have become the landlord before this act.
    virtual void OnPlayerRob(ViewChair /*view*/, ENM_ROB_ACT /*act*/, ViewChair /*candidate*/) {}
};

class IEvtRise : public IEvtBase<103> {
public:
    virtual void OnStartRise() {}
    virtual void OnPlayerRise(ViewChair /*view*/, ENM_RISE_ACT /*act*/) {}
};

class IEvtMingPai : public IEvtBase<104> {
public:
    virtual void OnPlayerMingpai(ViewChair /*view*/, ENM_MINGPAI_STATUS /*status*/) {}
};

class IEvtGiveCard : public IEvtBase<105> {
public:
    virtual void OnPlayerGiveCard(ViewChair /*view*/, ENM_GIVECARD_ACT /*act*/, const STRUCT_CARD_HAND* /*hand*/,
                                  const STRUCT_CARD_SET* /*cardsLeft*/) {}
    virtual void OnPlayerGivedAllCard(ViewChair /*view*/) {}
    virtual void OnPlayerGiveCardFailed(ViewChair /*view*/, ENM_GIVECARD_FAILED_REASON /*reason*/,
                                        const STRUCT_CARD_HAND* /*hand*/) {}
};

class IEvtBalance : public IEvtBase<106> {
public:
    virtual void OnBalanceNormalEnd(bool /*localWon*/, const TCMD_BALANCE_SC_NORMALEND* /*message*/) {}
    virtual void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* /*message*/) {}
};

class IEvtGameProcess : public IEvtBase<108> {
public:
    virtual void OnGameStart() {}
    virtual void OnPostGameEnd(int /*reason*/) {}
    virtual void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* /*notice*/) {}
};

class IEvtBaseInfo : public IEvtBase<109> {
public:
    virtual void OnNotifyBaseInfo() {}
};

class IEvtClock : public IEvtBase<110> {
public:
    virtual void OnTimeOut(ViewChair /*view*/, ENM_CLOCK_EVENTID /*event*/) {}
    virtual void OnTimeAlert(ViewChair /*view*/, ENM_CLOCK_EVENTID /*event*/) {}
};

// The two seats that changed sides, each with its new view chair.
using SwappedSeats = std::array<const STRUCT_PLAYERINFO_CLIENT*, 2>;

class IEvtSetting : public IEvtBase<111> {
public:
    virtual void OnSettingChangePlaySound() {}
    virtual void OnSettingChangePlayBGSound() {}
    virtual void OnSettingChangeClockWise(const SwappedSeats& /*seats*/) {}
};

enum class ENM_ANIMATION : int32_t { Deal = 0 };

class IEvtAnimation : public IEvtBase<114> {
public:
    virtual void OnAnimationFinish(ENM_ANIMATION /*animation*/, long /*value*/) {}
};

class IEvtCommUI : public IEvtBase<115> {
public:
    virtual void OnWndSizeChange(long /*size*/) {}
    virtual void OnPostChangeLayout() {}
};

class IEvtLastHandTask : public IEvtBase<118> {
public:
    virtual void OnLastHandTaskComplete() {}
};

}  // namespace KT4PDDZ_NAMESPACE
