// Calling: the seats are asked in turn until one wants to be the landlord.
#pragma once

#include "game/round/controllers/bidding_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CLogicCtrlCall : public CBiddingCtrl {
public:
    CLogicCtrlCall() : CBiddingCtrl(GamePhase::Calling, ENM_CLOCK_EVENTID::Call) {}

    void OnGameMessage(const GameMessage& message) override;
    void OnPlayerFinishCall(ViewChair view, ENM_CALL_ACT act, ActOrigin origin);

private:
    void ShowButtons(bool show) override;
    bool HasBid(const STRUCT_PLAYERINFO_CLIENT& seat) const override { return seat.acts.call != ENM_CALL_ACT::None; }
    void DrawTip(ViewChair view, const STRUCT_PLAYERINFO_CLIENT& seat) override;
    void BidOnTimeOut() override { OnPlayerFinishCall(kLocalView, ENM_CALL_ACT::TimeOut, ActOrigin::Local); }

    // Each answers whether the message was acceptable.
    bool Handle(const GameMessage& message);
    bool OnStartCall(Chair chair);
    bool OnAct(const TCMD_CALL_SC_ACT& notice);
    bool OnNobodyCalled();
    bool OnForcedCall(Chair chair);
};

}  // namespace KT4PDDZ_NAMESPACE
