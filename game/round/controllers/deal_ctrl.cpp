/*
 * Reads a deal message, stores its cards in the shared records and announces the start and the
 * finish of the deal. The message is parsed completely before any record changes. The finish
 * follows either the server's end message or the animation and the local clock together, tracked
 * by two flags that each new deal clears.
 */
#include "game/round/controllers/deal_ctrl.h"

#include "game/hub/screens/ui_ctrl.h"
#include "game/round/messages/card_reader.h"
#include "game/round/records/hand_cards.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

struct Deal {
    TCMD_DEAL_SC_START head;
    STRUCT_CARD_SET bottomCards;
    std::array<STRUCT_CARD_SET, kSeatCount> hands;
};

std::optional<Deal> ReadDeal(const GameMessage& message) {
    const auto head = message.As<TCMD_DEAL_SC_START>();
    if (!head || !AreCards({&head->turnedCard, 1})) return std::nullopt;
    common::ByteReader cards(message.After<TCMD_DEAL_SC_START>());
    // The reader moves on with each call, so the reads must keep the order of the message: bottom
    // cards first, then the hands by chair.
    Deal deal{*head, ReadCards(cards, head->bottomCount), {}};
    for (Chair chair : kAllSeats) {
        if (head->handCounts[chair] > kDealtCards) return std::nullopt;
        deal.hands[chair] = ReadCards(cards, head->handCounts[chair], head->carriedCounts[chair]);
    }
    // Asked once after the last read, so a failure in any hand discards the whole deal.
    return cards.Ok() ? std::optional(deal) : std::nullopt;
}

}  // namespace

bool CLogicCtrlDeal::InitLogicCtrl(IGameLogic& logic) {
    logic.GetEvtProcesser()->RegEvtProcesser<IEvtAnimation>(this);
    return true;
}

void CLogicCtrlDeal::FinalizeLogicCtrl() {
    m_logic->GetEvtProcesser()->UnregEvtProcesser<IEvtAnimation>(this);
}

void CLogicCtrlDeal::OnGameMessage(const GameMessage& message) {
    if (message.Is<TCMD_DEAL_SC_START>()) {
        if (!OnDealStart(message)) ReportMessage(message, "CLogicCtrlDeal::OnGameMessage");
    } else if (message.Is<TCMD_DEAL_SC_END>()) {
        OnDealEnd();
    }
}

bool CLogicCtrlDeal::OnDealStart(const GameMessage& message) {
    const std::optional<Deal> deal = ReadDeal(message);
    if (!deal) return false;
    m_animationFinished = m_clockExpired = false;
    UI().HideAllResults();

    m_status->phase = GamePhase::Dealing;
    m_status->turnedCardChair = deal->head.turnedCardChair;
    m_status->turnedCard = deal->head.turnedCard;
    m_status->bottomCards = deal->bottomCards;
    for (Chair chair : kAllSeats) {
        if (auto* seat = m_seats->GetPlayerInfoByChair(chair)) seat->handCards = deal->hands[chair];
    }
    // Must follow the loop above, which would otherwise overwrite the revealed card.
    RevealTurnedCard();

    for (ViewChair view : kAllSeats) UI().ShowGiveCard(view, true);
    FireEvt(&IEvtDeal::OnDealStart);
    return true;
}

void CLogicCtrlDeal::RevealTurnedCard() {
    if (IsLocalAdminViewer() || m_logic->IsLocalChair(m_status->turnedCardChair)) return;
    STRUCT_PLAYERINFO_CLIENT* holder = m_seats->GetPlayerInfoByChair(m_status->turnedCardChair);
    // The turned card replaces one card of the holder's hand instead of being added, so the hand
    // keeps its count. The local holder and an admin viewer are left out above, and their hands
    // stay as dealt.
    if (holder && !holder->handCards.IsEmpty()) RandomPlaceIn(holder->handCards) = m_status->turnedCard;
}

void CLogicCtrlDeal::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME& snapshot) {
    if (!InPhase(GamePhase::Dealing) || snapshot.dealFinished || IsLocalViewer()) return;
    if (m_status->showCards == ENM_MINGPAI_STATUS::None) UI().ShowMingPaiBtns(true);
}

void CLogicCtrlDeal::OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID /*event*/) {
    if (view != kLocalView) return ReportLogic("CLogicCtrlDeal::OnTimeOut");
    m_clockExpired = true;
    if (m_animationFinished) OnDealEnd();
}

void CLogicCtrlDeal::OnAnimationFinish(ENM_ANIMATION animation, long value) {
    if (animation != ENM_ANIMATION::Deal) return;
    m_animationFinished = true;
    // With another value the flag is still set, so a later timeout of the local clock ends the
    // deal.
    if (value != 0) return;
    UI().ShowBeneathCard(true);
    if (m_clockExpired) {
        OnDealEnd();
    } else {
        // The clock still has time left; when it runs out, OnTimeOut finds the animation finished
        // and ends the deal.
        m_logic->GetClock()->ShowClock(kLocalView, true);
    }
}

}  // namespace KT4PDDZ_NAMESPACE
