/*
 * Handles a seat showing its cards. A message is decoded whole before anything changes; then the
 * shared status, the seat's hand and the buttons are updated, and listeners are told last, so they
 * find the new state in place. The end of the game only takes the buttons away.
 */
#include "game/round/controllers/ming_pai_ctrl.h"

#include "game/hub/screens/ui_ctrl.h"
#include "game/round/messages/card_reader.h"
#include "game/round/records/hand_cards.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr const char* kOnPlayerMingPai = "CLogicCtrlMingPai::OnPlayerMingPai";

}  // namespace

void CLogicCtrlMingPai::OnGameMessage(const GameMessage& message) {
    if (message.Main() != MainId::ShowCards) return;
    const auto show = message.As<TCMD_MINGPAI_SC_SHOW>();
    if (!show) return ReportMessage(message, "CLogicCtrlMingPai::OnGameMessage");

    common::ByteReader reader(message.After<TCMD_MINGPAI_SC_SHOW>());
    const STRUCT_CARD_SET cards = ReadCards(reader, show->count);
    if (!reader.Ok()) return ReportMessage(message, kOnPlayerMingPai);
    OnPlayerMingPai(show->chair, cards);
}

void CLogicCtrlMingPai::OnPlayerMingPai(Chair chair, const STRUCT_CARD_SET& cards) {
    STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByChair(chair);
    // A show that arrives while the seats call or rob is reported and changes nothing.
    if (!seat || !InPhase(GamePhase::Dealing, GamePhase::Doubling, GamePhase::Playing)) {
        return ReportLogic(kOnPlayerMingPai);
    }

    const ViewChair view = m_seats->ViewOf(chair);
    if (InPhase(GamePhase::Dealing)) {
        m_status->showCards = ENM_MINGPAI_STATUS::DuringDeal;
        m_status->landlordChair = chair;
        UI().NotifyDefineDizhu(view);
    } else {
        m_status->showCards = ENM_MINGPAI_STATUS::AfterDeal;
    }
    UI().HideMingPaiBtns();

    // The message's cards are taken only for a seat that this client does not already hold a hand
    // for: the local seat keeps its own, and an admin viewer keeps all.
    if (!m_logic->IsLocalChair(chair) && !IsLocalAdminViewer()) seat->handCards = cards;
    // A full hand holds the bottom cards already and takes no more.
    if (!seat->hasPlayed) seat->handCards.AddCards(m_status->bottomCards);
    // Sorting comes after the bottom cards are added, so that they fall into their places.
    seat->handCards = SortedByLevel(seat->handCards);

    HideTurnedCard();
    FireEvt(&IEvtMingPai::OnPlayerMingpai, view, m_status->showCards);
}

void CLogicCtrlMingPai::HideTurnedCard() {
    const ViewChair view = m_seats->ViewOf(m_status->turnedCardChair);
    STRUCT_PLAYERINFO_CLIENT* holder = m_seats->GetPlayerInfoByViewChair(view);
    if (!holder || IsCardCanSee(view)) return;
    TurnFaceDown(holder->handCards);
    UI().ShowHandCard(view, holder->handCards);
}

void CLogicCtrlMingPai::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* /*notice*/) {
    UI().HideMingPaiBtns();
}

}  // namespace KT4PDDZ_NAMESPACE
