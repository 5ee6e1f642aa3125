// What the events of a hand do to the cards.
#include "game/round/records/hand_cards.h"
#include "hall/api/users/user_manager.h"
#include "ui/table/cards/cards_layer.h"
#include "ui/table/table_tags.h"

void CardsLayer::OnPlayerMingpai(ViewChair /*view*/, ENM_MINGPAI_STATUS /*status*/) {
    // This ends the deal early and redraws the local hand only, hence the loop over the seats that
    // follows.
    OnDealAnimationEnd(true);
    for (ViewChair seat : kAllSeats) RedrawHandFromRecord(seat);
}

void CardsLayer::OnDizhuDefined() {
    // After a stay in the background the hand can be far ahead of its deal animation.
    if (IsSeat(m_turnedCardSeat) && m_status->phase > GamePhase::Dealing) {
        OnDealAnimationEnd(false);
        for (ViewChair seat : kAllSeats) RedrawHandFromRecord(seat);
    }
    // Must follow the catch-up above, which has just spread the backs that fly away here.
    OnBeneathcardsFlayaway();
    const ViewChair view = LandlordView();
    STRUCT_PLAYERINFO_CLIENT* landlord = m_seats->GetPlayerInfoByViewChair(view);
    // A hand larger than the dealt size already holds the bottom cards, for instance after a
    // resynchronisation, and must not get them twice.
    if (!landlord || landlord->handCards.count > kDealtCards) return;

    STRUCT_CARD_SET& hand = landlord->handCards;
    if (view == kLocalView || m_seats->IsLocalAdminViewer()) {
        hand.AddCards(m_status->bottomCards);
        hand = SortedByLevel(hand);
    } else {
        // For a hidden hand only the number of cards grows; the added cards stay zero.
        hand.AddCards(STRUCT_CARD_SET{.count = m_status->bottomCards.count});
    }
    notify_refresh_handcards(view, hand, false);
}

void CardsLayer::OnPlayerGiveCard(ViewChair view, ENM_GIVECARD_ACT /*act*/, const STRUCT_CARD_HAND* hand,
                                  const STRUCT_CARD_SET* cardsLeft) {
    if (!hand || !cardsLeft) return;
    notify_refresh_givecards(view, &hand->cards);
    notify_refresh_handcards(view, *cardsLeft, false);
}

// The server acted for a seat that had acted itself; the server's play stands.
void CardsLayer::OnPlayerGiveCardFailed(ViewChair view, ENM_GIVECARD_FAILED_REASON reason,
                                        const STRUCT_CARD_HAND* hand) {
    STRUCT_PLAYERINFO_CLIENT* player = m_seats->GetPlayerInfoByViewChair(view);
    if (!hand || !player || reason != ENM_GIVECARD_FAILED_REASON::AlreadyActed) return;
    // The seat's own play goes back into the hand before the server's is taken out, since both may
    // contain the same card. With 10 cards left after a play of 2, a server play of 3 leaves 10 +
    // 2 - 3 = 9.
    player->handCards.AddCards(player->lastHand.cards);
    player->handCards.DelCards(hand->cards);
    notify_refresh_handcards(view, player->handCards, false);
    notify_refresh_givecards(view, &hand->cards);
}

// The hands have just been redrawn whole, so whatever the deal had left on the table is out of date.
void CardsLayer::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* /*snapshot*/) {
    StopDeal();
    m_cursor.EndTurnedLayout();
    const GamePhase phase = m_status->phase;
    const bool bidding = phase == GamePhase::Calling || phase == GamePhase::Robbing;
    // StopDeal has removed any spread backs, so they are laid out again while the landlord is
    // still open.
    if (bidding && !IsSeat(m_status->landlordChair)) OnBeneathcardsUnfold();
    Node* beneath = Container(table_tag::kBeneathCards);
    if (beneath && phase > GamePhase::Robbing) beneath->SetVisible(true);
}

void CardsLayer::OnLayerEvent(LayerEvent event, unsigned /*parameter*/) {
    using enum LayerEvent;
    if (event == StartPressed || event == PlayerLeftBetweenHands || event == WaitTimedOut) ClearAllCards();
}

void CardsLayer::OnRoomEvent(ENM_ROOM_EVENT event) {
    if (event == ENM_ROOM_EVENT::Entered) ClearAllCards();
}

void CardsLayer::OnPlayerReady(Chair chair) {
    LxGame::IUserManager* users = m_logic->GetUserMgr();
    if (!users || !IsSeat(chair)) return;
    // Starts as the local seat, so a lookup that writes nothing also clears the table.
    int16_t view = kLocalView;
    users->GetViewSeat(chair, view);
    if (view == kLocalView) ClearAllCards();
}

void CardsLayer::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) {
    // A game that ends with reason 0 leaves its cards on the table.
    if (notice && notice->reason != 0) ClearAllCards();
}

void CardsLayer::OnBalanceNormalEnd(bool /*localWon*/, const TCMD_BALANCE_SC_NORMALEND* /*message*/) {
    // Only the layout flag changes here; no card is redrawn by this call.
    m_cursor.table.allOpen = true;
}

void CardsLayer::OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* /*message*/) {
    UnscheduleAll();
    StopAllActions();
}

void CardsLayer::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    // The deal's tick and its landings test this flag, so cards stop coming while the tick stays
    // scheduled. OnDealStart clears it.
    if (boxId == kBoxLeaveWhilePlaying && answer == BoxAnswer::First) m_leaving = true;
}
