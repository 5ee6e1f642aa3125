// What calling and robbing share: the seats bid one after another, each against its clock.
#pragma once

#include "game/round/controllers/base_logic_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CBiddingCtrl : public CBaseLogicCtrl {
public:
    void OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID event) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME& snapshot) override;
    void OnSettingChangeClockWise(const SwappedSeats& seats) override;

protected:
    CBiddingCtrl(GamePhase phase, ENM_CLOCK_EVENTID clock) : m_phase(phase), m_clock(clock) {}

    virtual void ShowButtons(bool show) = 0;
    virtual bool HasBid(const STRUCT_PLAYERINFO_CLIENT& seat) const = 0;
    // Shows the seat's bid, or nothing if it has made none.
    virtual void DrawTip(ViewChair view, const STRUCT_PLAYERINFO_CLIENT& seat) = 0;
    virtual void BidOnTimeOut() = 0;

    // Starts the bidder's clock, and shows the buttons if he plays here.
    void OfferTurn();

private:
    ViewChair BidderView() const { return m_seats->ViewOf(m_status->BidderChair()); }

    const GamePhase m_phase;
    const ENM_CLOCK_EVENTID m_clock;
};

}  // namespace KT4PDDZ_NAMESPACE
