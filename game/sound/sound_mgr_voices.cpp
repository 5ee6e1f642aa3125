// What a player says to a bid or a play.
#include <cstdlib>

#include "game/sound/sound_mgr.h"
#include "hall/api/users/user_manager.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

using enum ENM_HAND_TYPE;

constexpr int kFewCards = 5;

// Indexes into sm_arrSoundRob, so the order must match its first three rows. The refusal in the
// last row is taken with back().
enum RobRow { kFirstRob, kLaterRob, kRobBack };

// Rows count from 1; one that the table lacks is silent.
Voice Row(std::span<const Voice> table, int row) {
    // Silence needs no check by the callers: a Voice without a word gives an empty file name,
    // which PlayGameSound ignores. In a table of 15, row 15 is the last entry, while 0 and 16 are
    // silent.
    return row >= 1 && row <= std::ssize(table) ? table[row - 1] : Voice{};
}

const char* EffectOf(ENM_HAND_TYPE type) {
    switch (type) {
        case Straight:
        case PairSequence:
        case TripleSequence: return sound::kSequence;
        case TripleSequenceWithPairs: return sound::kPlane;
        case Bomb:
        case JokerBomb: return sound::kBomb;
        // Empty rather than null, since the result is turned into a std::string.
        default: return "";
    }
}

// Once when a hand drops to a few cards, and again at the last card.
bool DeservesWarning(int cardsLeft, int cardsPlayed) {
    // The sum is the count before the play. Going from 8 cards to 4 warns, as 8 is above 5; from 4
    // to 2 is silent; reaching 1 warns again.
    return cardsLeft == 1 || (cardsLeft <= kFewCards && cardsLeft + cardsPlayed > kFewCards);
}

}  // namespace

void CSoundMgr::OnPlayerMingpai(ViewChair view, ENM_MINGPAI_STATUS) {
    Say(view, sm_arrSoundMingPai.front());
}

void CSoundMgr::OnPlayerCall(ViewChair view, ENM_CALL_ACT act) {
    const bool called = act == ENM_CALL_ACT::Call;
    Say(view, called ? sm_arrSoundCall.front() : sm_arrSoundCall.back());
    if (called) Vibrate();
}

void CSoundMgr::OnPlayerRob(ViewChair view, ENM_ROB_ACT act, ViewChair) {
    const bool robbed = act == ENM_ROB_ACT::Rob;
    Say(view, robbed ? RobVoice(view) : sm_arrSoundRob.back());
    if (robbed) Vibrate();
}

void CSoundMgr::OnPlayerRise(ViewChair view, ENM_RISE_ACT act) {
    Say(view, act == ENM_RISE_ACT::Double ? sm_arrSoundRise.front() : sm_arrSoundRise.back());
}

void CSoundMgr::OnPlayerGiveCard(ViewChair view, ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND* hand,
                                 const STRUCT_CARD_SET* cardsLeft) {
    if (!hand || !cardsLeft || !GenderAt(view)) return;
    // Cuts the effects of the previous play, and must come before this play's own sounds or it
    // would cut those too.
    StopAllEffects();
    // An invalid hand stands for a pass, which gets one of the pass lines at random and no card
    // sound.
    if (hand->type == Invalid) {
        Say(view, sm_arrSoundPass[std::rand() % sm_arrSoundPass.size()]);
        return;
    }
    PlayEffect(act == ENM_GIVECARD_ACT::Play ? sound::kPlayByHand : sound::kPlayAutomatic);
    PlayEffect(EffectOf(hand->type));
    Say(view, HandVoice(view, *hand));
    if (m_logic->IsViewChairEnemy(view) && DeservesWarning(cardsLeft->count, hand->cards.count)) {
        PlayEffect(sound::kWarning);
    }
}

std::optional<Gender> CSoundMgr::GenderAt(ViewChair view) const {
    LxGame::IUserManager* users = m_logic->GetUserMgr();
    const LxGame::IUser* player = users ? users->GetPlayerByViewSeat(view) : nullptr;
    if (!player) return std::nullopt;
    // Any code other than 'M' takes the female voice.
    return player->GetGender() == 'M' ? Gender::Male : Gender::Female;
}

void CSoundMgr::Say(ViewChair view, const Voice& voice) {
    if (const auto gender = GenderAt(view)) PlayEffect(voice.File(*gender));
}

// Walks in turn order from the caller to the robber, looking for an earlier rob. If the caller is
// 0, the turn goes 0, 1, 2 and chair 1 has robbed, then chair 2 gets kLaterRob; had 1 not robbed,
// it would get kFirstRob.
Voice CSoundMgr::RobVoice(ViewChair view) const {
    const Chair robber = m_seats->ViewChair2Chair(view);
    Chair chair = m_status->callerChair;
    if (robber == chair) return sm_arrSoundRob[kRobBack];

    // One lap at most: a robber without a record is never reached.
    for (int step = 0; step < kSeatCount; ++step) {
        chair = m_logic->GetChairNextTurn(chair);
        const STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByChair(chair);
        // Tested before the act, so that the robber's own rob does not count as an earlier one.
        if (chair == robber || !seat) break;
        if (seat->acts.rob == ENM_ROB_ACT::Rob) return sm_arrSoundRob[kLaterRob];
    }
    return sm_arrSoundRob[kFirstRob];
}

Voice CSoundMgr::HandVoice(ViewChair view, const STRUCT_CARD_HAND& hand) const {
    const ENM_HAND_TYPE type = hand.type;
    std::uint8_t suit = 0;
    std::uint8_t face = kFaceBlank;
    const bool startsWithCard = LxGame::CCardsSet::Char2Card(hand.cards.codes.front(), suit, face);
    if (type == Single) return Row(sm_arrCardSound, face);
    if (type == Pair) return Row(sm_arrPairSound, face);

    const Voice typeVoice = Row(sm_arrHandTypeSound, static_cast<int>(type));
    // Comes before the count of topped plays, so a type without a word stays silent even when it
    // tops another hand.
    if (typeVoice.word.empty()) return {};
    // Topping replaces the name of the type: one topped play gives "dani1", two give "dani2".
    if (const int topped = CountToppedPlays(view, type); topped > 0) return Row(sm_arrSoundDaNi, topped);
    return type == Triple && !startsWithCard ? Voice{} : typeVoice;
}

// How many seats in a row, going back from this one, have just played a hand of the same type.
int CSoundMgr::CountToppedPlays(ViewChair view, ENM_HAND_TYPE type) const {
    Chair chair = m_seats->ViewChair2Chair(view);
    int topped = 0;
    // Stops short of a full lap, so the player's own seat is not counted. A seat that did not
    // play, or played another type, ends the run.
    for (; topped < kSeatCount - 1; ++topped) {
        chair = m_logic->GetChairPreTurn(chair);
        const STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByChair(chair);
        if (!seat || !IsPlayAct(seat->acts.giveCard) || seat->lastHand.type != type) break;
    }
    return topped;
}

}  // namespace KT4PDDZ_NAMESPACE
