// Robbing: after a call, each seat in turn may take the landlord's place for itself.
#pragma once

#include "game/round/controllers/bidding_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CLogicCtrlRob : public CBiddingCtrl {
public:
    CLogicCtrlRob() : CBiddingCtrl(GamePhase::Robbing, ENM_CLOCK_EVENTID::Rob) {}

    void OnGameMessage(const GameMessage& message) override;
    void OnPlayerFinishRob(ViewChair view, ENM_ROB_ACT act, ActOrigin origin);

private:
    void ShowButtons(bool show) override;
    bool HasBid(const STRUCT_PLAYERINFO_CLIENT& seat) const override { return seat.acts.rob != ENM_ROB_ACT::None; }
    void DrawTip(ViewChair view, const STRUCT_PLAYERINFO_CLIENT& seat) override;
    void BidOnTimeOut() override { OnPlayerFinishRob(kLocalView, ENM_ROB_ACT::TimeOut, ActOrigin::Local); }

    // Each answers whether the message was acceptable.
    bool Handle(const GameMessage& message);
    bool OnStartRob(Chair chair);
    bool OnAct(const TCMD_ROB_SC_ACT& notice);
};

}  // namespace KT4PDDZ_NAMESPACE
