// The play controller's local side: buttons, legality, hints and automatic play.
#include "game/cards/hints.h"
#include "game/cards/rule.h"
#include "game/hub/screens/ui_ctrl.h"
#include "game/round/controllers/give_card_ctrl.h"
#include "game/round/records/hand_cards.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr float kNoLargerHandToastSeconds = 2;
constexpr int kAllHints = 0;
constexpr const char* kNoLocalSeatForHints = "[givecard]CLogicCtrlGiveCard::RecountHandTips: can not find local player";

// Expects the size of a group of cards with one face. Any size above a triple is a bomb, so five
// cards give Bomb.
ENM_HAND_TYPE TypeOfGroup(size_t cards) {
    switch (cards) {
        case 0: return ENM_HAND_TYPE::Invalid;
        case 1: return ENM_HAND_TYPE::Single;
        case kPairCards: return ENM_HAND_TYPE::Pair;
        case kTripleCards: return ENM_HAND_TYPE::Triple;
        default: return ENM_HAND_TYPE::Bomb;
    }
}

ENM_GIVECARD_FAILED_REASON ObjectionTo(const STRUCT_CARD_HAND_CLASS& play, const STRUCT_CARD_HAND& toBeat) {
    STRUCT_CARD_HAND_CLASS other;
    other = toBeat;
    switch (CRule::CmpSortedHand(play, other)) {
        case HandOrder::Higher: return ENM_GIVECARD_FAILED_REASON::None;
        case HandOrder::Incomparable: return ENM_GIVECARD_FAILED_REASON::NotComparable;
        // Every other result, a tie included, is refused: a play has to be strictly higher.
        default: return ENM_GIVECARD_FAILED_REASON::NotLarger;
    }
}

}  // namespace

void CLogicCtrlGiveCard::OnControlMessage(int button) {
    if (IsLocalViewer()) return;
    switch (button) {
        case kButtonPlay: return OnGiveCard();
        case kButtonPass: return ActLocally(ENM_GIVECARD_ACT::Pass);
        case kButtonHint: return OnHint();
    }
}

void CLogicCtrlGiveCard::OnGiveCard() {
    // turnChair stays on this seat until the next turn arrives, so a second press can get past
    // this test. It is stopped at the latest by the act check in OnPlayerFinishGiveCard.
    if (!InPhase(GamePhase::Playing) || !m_logic->IsLocalChair(m_status->turnChair)) return;
    const STRUCT_PLAYERINFO_CLIENT* local = FindLocalSeat(kNoLocalSeatForHints);
    if (!local) return;

    STRUCT_CARD_HAND hand;
    UI().GetSelectedHandCard(kLocalView, local->handCards, hand.cards);
    ENM_GIVECARD_FAILED_REASON reason{};
    if (IsGiveCardLeagal(hand, reason)) {
        ActLocally(ENM_GIVECARD_ACT::Play, hand);
    } else {
        FireEvt(&IEvtGiveCard::OnPlayerGiveCardFailed, kLocalView, reason, &hand);
    }
}

bool CLogicCtrlGiveCard::IsGiveCardLeagal(STRUCT_CARD_HAND& hand, ENM_GIVECARD_FAILED_REASON& reason) {
    // Works on a copy, so that a refused hand goes into the failure event just as it was selected.
    STRUCT_CARD_HAND_CLASS play;
    play = hand;
    play.type = CRule::GetHandAndSort(play.cards);

    if (play.type == ENM_HAND_TYPE::Invalid) {
        reason = ENM_GIVECARD_FAILED_REASON::NotAHand;
    } else if (IsLeading()) {
        // The leader may play any valid hand, as there is nothing to compare it with.
        reason = ENM_GIVECARD_FAILED_REASON::None;
    } else if (const STRUCT_CARD_HAND* toBeat = HandToBeat()) {
        reason = ObjectionTo(play, *toBeat);
    } else {
        ReportLogic("CLogicCtrlGiveCard::IsGiveCardLeagal");
        reason = ENM_GIVECARD_FAILED_REASON::NoSeatToBeat;
    }
    if (reason != ENM_GIVECARD_FAILED_REASON::None) return false;
    hand = play;
    return true;
}

void CLogicCtrlGiveCard::OnHint() {
    const auto* local = FindLocalSeat("[givecard]CLogicCtrlGiveCard::OnControlMessage: can not find local player");
    if (!local) return;
    // A filled list is kept between presses so that they can step through it. An empty one is
    // counted again, because only the result tells leading, no larger hand and a missing seat
    // apart.
    const Hints hints = m_status->hints.empty() ? RecountHandTips() : Hints::Some;
    // Asking for a hint when nothing beats the hand on the table passes at once.
    if (hints == Hints::None) ActLocally(ENM_GIVECARD_ACT::Pass);
    if (hints != Hints::Some) return;

    // Wraps around: with 3 hints, successive presses select 0, 1, 2 and then 0 again.
    if (m_status->nextHint >= m_status->hints.size()) m_status->nextHint = 0;
    UI().SelectHandCard(kLocalView, local->handCards, m_status->hints[m_status->nextHint++].cards.Cards());
}

void CLogicCtrlGiveCard::PrepareLocalTurn() {
    const Hints hints = RecountHandTips();
    if (hints == Hints::None) UI().ShowToast(CUICtrl::kToastNoLargerHand, kNoLargerHandToastSeconds);
    if (hints == Hints::Leading) UI().ShowRiseBtns(false);
}

CLogicCtrlGiveCard::Hints CLogicCtrlGiveCard::RecountHandTips() {
    // Cleared before the early returns, so hints from an earlier turn do not survive into a turn
    // where this seat leads.
    m_status->hints.clear();
    m_status->nextHint = 0;
    if (IsLeading()) return Hints::Leading;
    const STRUCT_PLAYERINFO_CLIENT* local = FindLocalSeat(kNoLocalSeatForHints);
    const STRUCT_CARD_HAND* toBeat = HandToBeat();
    if (!local || !toBeat) return Hints::SeatMissing;

    // The seat to beat keeps its hand in lastHand, so the list holds good only for this turn; each
    // new local turn counts it again through PrepareLocalTurn.
    GetLargerSubHandSortted(local->handCards, *toBeat, m_status->hints, kAllHints);
    const bool none = m_status->hints.empty();
    UI().SetButtonDisable(kButtonHint, none);
    UI().SetButtonDisable(kButtonPlay, none);
    UI().ShowRiseBtns(false);
    return none ? Hints::None : Hints::Some;
}

void CLogicCtrlGiveCard::GetLargerSubHandSortted(const STRUCT_CARD_SET& cards, const STRUCT_CARD_HAND& beat,
                                                 std::vector<STRUCT_CARD_HAND>& hints, int limit) {
    hints = FindHints(cards, beat, limit);
}

bool CLogicCtrlGiveCard::AutoGiveCard() {
    // The leader has nothing to beat, so the lowest group is played. An empty hand gives false,
    // and the caller then treats the turn as not acted.
    if (IsLeading()) return PlayLowestGroup(ENM_GIVECARD_ACT::TrusteePlay);
    const STRUCT_CARD_HAND* toBeat = HandToBeat();
    if (!toBeat) return false;

    // Uses a list of its own with a limit of 1, so the hints and the position that the hint button
    // steps through stay as they are.
    const std::vector<STRUCT_CARD_HAND> cheapest = FindHints(m_seats->LocalSeat().handCards, *toBeat, 1);
    if (cheapest.empty()) {
        ActLocally(ENM_GIVECARD_ACT::TrusteePass);
    } else {
        ActLocally(ENM_GIVECARD_ACT::TrusteePlay, cheapest.front());
    }
    return true;
}

void CLogicCtrlGiveCard::OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID event) {
    if (!IsPlayedHere(view)) {
        StopClock(view, event);  // the server reports that seat's act
    } else if (!IsLeading()) {
        // A timeout passes even when a larger hand is available, whereas trustee mode would play
        // it. Only the leader has cards played for him on a timeout.
        ActLocally(ENM_GIVECARD_ACT::TimeOutPass);
    } else if (!PlayLowestGroup(ENM_GIVECARD_ACT::TimeOutPlay)) {
        ReportLogic("CLogicCtrlGiveCard::OnTimeOut");
    }
}

bool CLogicCtrlGiveCard::PlayLowestGroup(ENM_GIVECARD_ACT act) {
    const STRUCT_CARD_HAND group = GetMinSetHand();
    if (group.cards.IsEmpty()) return false;
    ActLocally(act, group);
    return true;
}

STRUCT_CARD_HAND CLogicCtrlGiveCard::GetMinSetHand() {
    STRUCT_CARD_HAND group;
    const auto* local = FindLocalSeat("[givecard]CLogicCtrlGiveCard::GetMinSetHand: can not find local player");
    if (!local) return group;

    const STRUCT_CARD_SET sorted = SortedByLevel(local->handCards);
    for (CardByte card : sorted.Cards()) {
        // The lowest level is sorted to the end, so the last card sets the face to collect. From 9
        // 9 5 5 5 the three fives are taken and typed as Triple.
        if (FaceOf(card) == FaceOf(sorted.Cards().back())) group.cards.AddCard(card);
    }
    group.type = TypeOfGroup(group.cards.count);
    return group;
}

STRUCT_CARD_HAND CLogicCtrlGiveCard::GetMinSingleHand() {
    STRUCT_CARD_HAND single;
    const STRUCT_CARD_SET sorted = SortedByLevel(m_seats->LocalSeat().handCards);
    CRule::GetSubHandFromSorttedCardSet(sorted, ENM_HAND_TYPE::Single, single, false);
    return single;
}

void CLogicCtrlGiveCard::ActLocally(ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND& hand) {
    // Local origin makes OnPlayerFinishGiveCard send the act after applying it. Passes leave
    // `hand` at its empty default.
    OnPlayerFinishGiveCard(kLocalView, act, hand, ActOrigin::Local);
}

const STRUCT_CARD_HAND* CLogicCtrlGiveCard::HandToBeat() const {
    const STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByChair(m_status->chairToBeat);
    // Points into the seat's live record, which that seat's next play or pass overwrites, so the
    // result has to be used before any further act is applied.
    return seat ? &seat->lastHand : nullptr;
}

}  // namespace KT4PDDZ_NAMESPACE
