/*
 * Applies the server's messages about the whole table to the shared records and has the screen
 * redrawn from them. TakeMessage picks a handler by main id, and a handler returns false for a
 * message it cannot accept. A snapshot takes the longest path: status, seats, cards on screen,
 * then the controllers and the UI. InitBeforeDeal and ClearGame empty the same records.
 */
#include "game/round/table_sync.h"

#include <algorithm>
#include <utility>

#include "game/hub/screens/ui_ctrl.h"
#include "game/round/messages/card_reader.h"
#include "game/round/records/hand_cards.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr const char* kStartFailedText = "对不起开始游戏失败请换到其他房间游戏";

bool Fits(const STRUCT_CARD_SET& cards) {
    return cards.count <= kMaxHandCards && AreCards(cards.Cards());
}

// At most the first four records count.
std::optional<std::vector<STRUCT_PLAYERINFO_COMM>> ReadSeats(const GameMessage& message) {
    const auto head = message.As<TCMD_PLAYERINFO_SC_SEATS>();
    common::ByteReader reader(message.After<TCMD_PLAYERINFO_SC_SEATS>());
    if (!head || head->count < 0) return std::nullopt;
    const auto count = static_cast<size_t>(head->count);
    // Dividing cannot overflow, whatever the count. A record has 86 bytes, so 200 remaining bytes
    // hold two and a count of 3 is refused.
    if (count > reader.Remaining() / sizeof(STRUCT_PLAYERINFO_COMM)) return std::nullopt;

    std::vector<STRUCT_PLAYERINFO_COMM> seats(std::min<size_t>(count, kSeatCount));
    for (STRUCT_PLAYERINFO_COMM& seat : seats) {
        if (!reader.ReadRecord(seat) || !Fits(seat.lastHand.cards) || !Fits(seat.handCards)) return std::nullopt;
    }
    return seats;
}

// Takes the carried cards and then the last hand from the reader, the order in which they travel;
// swapping the two reads would mix them up.
void RestoreSeat(STRUCT_PLAYERINFO_CLIENT& seat, const SnapshotSeat& entry, common::ByteReader& cards) {
    seat.acts = entry.acts;
    seat.lastAct = entry.acts.giveCard;
    seat.handCards = ReadCards(cards, entry.handCount, entry.carriedCount);
    seat.lastHand = {static_cast<ENM_HAND_TYPE>(entry.lastHandType), ReadCards(cards, entry.lastHandCount)};
    // After a pass the last hand is empty, and lastPlay then keeps its earlier cards.
    if (!seat.lastHand.cards.IsEmpty()) seat.lastPlay = seat.lastHand.cards;
}

}  // namespace

CTableSync::CTableSync(IGameLogic& logic, std::vector<CBaseLogicCtrl*> controllers)
    : m_logic(logic), m_controllers(std::move(controllers)) {
    InitDataVister(logic);
}

// The result tells whether the main id belongs here, not whether the message was good: a malformed
// one is reported and still counts as taken.
bool CTableSync::TakeMessage(const GameMessage& message) {
    bool wellFormed = false;
    switch (message.Main()) {
        case MainId::GameInfo: wellFormed = OnGameInfo(message); break;
        case MainId::Seats: wellFormed = OnSeats(message); break;
        case MainId::Common: wellFormed = OnCommon(message); break;
        case MainId::Landlord: wellFormed = OnLandlord(message); break;
        default: return false;
    }
    if (!wellFormed) m_logic.OnErrorMsg(message.Header(), "CTableSync::TakeMessage", 1);
    return true;
}

bool CTableSync::OnGameInfo(const GameMessage& message) {
    if (message.Is<TCMD_GAMEINFO_SC_CONFIG>()) {
        const auto update = message.As<TCMD_GAMEINFO_SC_CONFIG>();
        if (update) *m_config = update->config;
        return update.has_value();
    }
    if (message.Is<TCMD_GAMEINFO_SC_STATUS>()) {
        const auto update = message.As<TCMD_GAMEINFO_SC_STATUS>();
        return update && SetStatus(update->status);
    }
    return true;
}

// Checks before it writes, so a refused status leaves the old one whole. Only the server's part is
// replaced; the hints, the sort mode and the last-hand task stay.
bool CTableSync::SetStatus(const STRUCT_GAMESTATUS_COMM& status) {
    if (!Fits(status.bottomCards) || !AreCards({&status.turnedCard, 1})) return false;
    m_status->Common() = status;
    return true;
}

bool CTableSync::OnSeats(const GameMessage& message) {
    if (!message.Is<TCMD_PLAYERINFO_SC_SEATS>()) return true;
    const auto records = ReadSeats(message);
    if (!records) return false;
    for (const STRUCT_PLAYERINFO_COMM& record : *records) {
        // Overwrites only the part the server sends; viewChair and the other client fields remain.
        // A record whose chair is outside the table is skipped.
        if (auto* seat = m_seats->GetPlayerInfoByChair(record.chair)) seat->Common() = record;
    }
    return true;
}

bool CTableSync::OnCommon(const GameMessage& message) {
    if (message.Is<TCMD_COMM_SC_SYNCHRO_GAME>()) return OnSnapshot(message);
    if (const auto ready = message.As<TCMD_COMM_SC_RESPONSE_READY>()) {
        if (ready->result == ready->kStartFailed) UI().ShowMessageBox(kBoxNotice, kStartFailedText, MessageType::Ok);
        return true;
    }
    return message.As<TCMD_COMM_SC_TXTMSG>().has_value();
}

bool CTableSync::OnLandlord(const GameMessage& message) {
    const auto landlord = message.As<TCMD_COMMLOGIC_SC_DIZHU>();
    if (!landlord) return OnHandsShown(message);
    if (!IsSeat(landlord->chair)) return false;
    DefineLandlord(landlord->chair);
    return true;
}

void CTableSync::DefineLandlord(Chair chair) {
    // Set before IsCardCanSee is asked, because that compares a seat with the landlord: a holder
    // of the turned card who becomes landlord with shown cards keeps his hand open.
    m_status->landlordChair = chair;
    const ViewChair holderView = m_seats->ViewOf(m_status->turnedCardChair);
    STRUCT_PLAYERINFO_CLIENT* holder = m_seats->GetPlayerInfoByViewChair(holderView);
    if (holder && !IsCardCanSee(holderView)) {
        TurnFaceDown(holder->handCards);
        UI().ShowHandCard(holderView, holder->handCards);
    }
    UI().NotifyDefineDizhu(m_seats->ViewOf(chair));
}

bool CTableSync::OnHandsShown(const GameMessage& message) {
    const auto shown = message.As<TCMD_COMMLOGIC_SC_SHOWHANDCARD>();
    if (!shown) return false;
    common::ByteReader cards(message.After<TCMD_COMMLOGIC_SC_SHOWHANDCARD>());
    std::array<STRUCT_CARD_SET, kSeatCount> hands;
    // All hands are read before any is stored, so a message that is too short changes nothing.
    // Counts of 3, 0, 5 and 2 take cards 1 to 3, none, 4 to 8 and 9 to 10.
    for (Chair chair : kAllSeats) hands[chair] = ReadCards(cards, shown->counts[chair]);
    if (!cards.Ok()) return false;

    for (Chair chair : kAllSeats) {
        STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByChair(chair);
        if (!seat) continue;
        seat->handCards = hands[chair];
        UI().ShowHandCard(m_seats->ViewOf(chair), seat->handCards);
        // While calling and robbing, turnChair is the candidate, so only from Playing on can it
        // name the seat whose last play is left alone.
        const bool playedLast = m_status->phase >= GamePhase::Playing && chair == m_status->turnChair;
        if (!playedLast) UI().RefreshGiveCard(m_seats->ViewOf(chair), nullptr);
    }
    UI().HideAllResults();
    return true;
}

bool CTableSync::OnSnapshot(const GameMessage& message) {
    const auto snapshot = message.As<TCMD_COMM_SC_SYNCHRO_GAME>();
    // The status goes in first, because restoring the seats needs its landlord and phase.
    if (!snapshot || !SetStatus(snapshot->status)) return false;
    const common::ByteReader cards(message.After<TCMD_COMM_SC_SYNCHRO_GAME>());
    if (!ExtractSynchroGameData(*snapshot, cards)) return false;

    m_logic.GetClock()->Forget();
    // The shuffle has to precede the drawing, and the controllers are called once the records are
    // complete.
    ShuffleTurnedCard();
    RedrawCards();
    for (CBaseLogicCtrl* controller : m_controllers) controller->OnSynchroGameMsg(*snapshot);
    UI().DispatcherSynchroGameMsg(&*snapshot);
    return true;
}

// Changes all four seats or none.
bool CTableSync::ExtractSynchroGameData(const TCMD_COMM_SC_SYNCHRO_GAME& snapshot, common::ByteReader cards) {
    // A copy, not a reference: it is written back only after all four seats were read in full.
    auto seats = m_seats->SeatsByView();
    for (Chair chair : kAllSeats) {
        const ViewChair view = m_seats->ViewOf(chair);
        if (!IsSeat(view)) {
            m_logic.OnErrorMsg(snapshot.header, "VADNetManager::ExtractSynchroGameData Error", 1);
            return false;
        }
        STRUCT_PLAYERINFO_CLIENT& seat = seats[view];
        seat.viewChair = view;
        RestoreSeat(seat, snapshot.seats[chair], cards);
        // The landlord's full hand is larger than the others'; from Playing on, a seat with fewer
        // cards than its full hand has already played.
        const int fullHand = chair == m_status->landlordChair ? kMaxHandCards : kDealtCards;
        seat.hasPlayed = m_status->phase >= GamePhase::Playing && seat.handCards.count < fullHand;
    }
    if (cards.Ok()) m_seats->SeatsByView() = seats;
    return cards.Ok();
}

// The snapshot carries the turned card first; in a hidden hand it should show at no particular place.
void CTableSync::ShuffleTurnedCard() {
    const ViewChair view = m_seats->ViewOf(m_status->turnedCardChair);
    STRUCT_PLAYERINFO_CLIENT* holder = m_seats->GetPlayerInfoByViewChair(view);
    if (!holder || IsCardCanSee(view)) return;
    const int place = holder->handCards.FindCard(m_status->turnedCard);
    // A found card means the hand is not empty, which RandomPlaceIn requires.
    if (place != kCardNotFound) std::swap(holder->handCards.codes[place], RandomPlaceIn(holder->handCards));
}

// Not RefreshHandCard, which would leave a player who comes back during the deal without cards.
void CTableSync::RedrawCards() {
    for (ViewChair view : kAllSeats) UI().ShowHandCard(view, m_seats->SeatsByView()[view].handCards);
    // Works on a copy, so hiding the bottom cards until there is a landlord leaves the record as
    // it was.
    STRUCT_CARD_SET bottom = m_status->bottomCards;
    if (!IsSeat(m_status->landlordChair)) TurnFaceDown(bottom);
    UI().RefreshBeneathCard(bottom);
}

void CTableSync::InitBeforeDeal() {
    for (STRUCT_PLAYERINFO_CLIENT& seat : m_seats->SeatsByView()) seat.ResetForDeal();
    // Clears only the server's part, so the sort mode survives this, while ClearGame resets it.
    m_status->Common() = {};
    m_status->lastHandTask = {};
    UI().HideAllCallRet();
}

void CTableSync::ClearGame() {
    m_logic.GetClock()->Forget();
    for (STRUCT_PLAYERINFO_CLIENT& seat : m_seats->SeatsByView()) seat.ResetForDeal();
    m_status->InitGameStatusClient();
    // Comes after the reset, which puts the phase back to None.
    m_status->phase = GamePhase::Waiting;
}

}  // namespace KT4PDDZ_NAMESPACE
