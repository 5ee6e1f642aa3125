// Coding, adding and removing. Counting and sorting have files of their own.
#include "game/cards/cards_set.h"

#include <algorithm>
#include <utility>

namespace LxGame {

using namespace KT4PDDZ_NAMESPACE;

namespace {

// Runs addOne for each index below count, and undoes them all when one fails.
template <typename AddOne>
bool AddAllOrNone(CCardsSet& set, int count, AddOne addOne) {
    // Growing a copy leaves the set as it was when a card fails: 52 cards plus three stay 52, as
    // the third finds no room. It also lets a set be added to itself, because the source cards are
    // not touched until the end.
    CCardsSet grown = set;
    for (int i = 0; i < count; ++i) {
        if (!addOne(grown, i)) return false;
    }
    set = grown;
    return true;
}

}  // namespace

bool CCardsSet::InitCard(_tagCard& card, int suit, int face) {
    if (!IsValidCard(suit, face)) return false;
    card.suit = static_cast<std::uint8_t>(suit);
    card.face = static_cast<std::uint8_t>(face);
    SetCardLevel(card);
    return true;
}

void CCardsSet::SetCardLevel(_tagCard& card) {
    // An installed function has to set both kind and level, since the built-in values are then
    // skipped. Cards already held keep the level they were given.
    if (ms_pfnExSetCardLevel) {
        ms_pfnExSetCardLevel(card);
        return;
    }
    card.kind = card.suit;
    card.level = static_cast<std::uint8_t>(LevelOfFace(card.face));
}

CardByte CCardsSet::Card2Char(int suit, int face) {
    // Suit 1 and face 13 give 1 * 16 + 13 = 29. A blank of suit 0 is valid and also gives 0.
    return IsValidCard(suit, face) ? MakeCard(suit, face) : CardByte{0};
}

bool CCardsSet::Char2Card(CardByte code, std::uint8_t& suit, std::uint8_t& face) {
    // Only the suit is checked here: 0x1F splits into suit 1 and face 15, which IsValidCard then
    // turns down. On false, suit and face keep their old values.
    if (SuitOf(code) > kSuitDiamond) return false;
    suit = static_cast<std::uint8_t>(SuitOf(code));
    face = static_cast<std::uint8_t>(FaceOf(code));
    return true;
}

bool CCardsSet::AddCard(const _tagCard& card) {
    if (m_length == kCapacity || !IsValidCard(card.suit, card.face)) return false;
    // Kind and level are stored as the caller set them, not worked out again.
    m_cards[m_length++] = card;
    return true;
}

bool CCardsSet::AddCard(CardByte code) {
    std::uint8_t suit = 0;
    std::uint8_t face = 0;
    if (!Char2Card(code, suit, face)) return false;
    return !IsValidCard(suit, face) || AddCard(suit, face);
}

bool CCardsSet::AddCard(int suit, int face) {
    _tagCard card;
    return InitCard(card, suit, face) && AddCard(card);
}

bool CCardsSet::AddCards(const CCardsSet& other, int count) {
    const auto cards = other.First(count);
    return AddAllOrNone(*this, static_cast<int>(cards.size()),
                        [&](CCardsSet& set, int i) { return set.AddCard(cards[i]); });
}

bool CCardsSet::AddCards(int copies, int suit, int face) {
    if (!IsValidCard(suit, face)) return true;
    return AddAllOrNone(*this, copies, [&](CCardsSet& set, int) { return set.AddCard(suit, face); });
}

bool CCardsSet::AddCards(std::span<const CardByte> codes) {
    return AddAllOrNone(*this, static_cast<int>(codes.size()),
                        [&](CCardsSet& set, int i) { return set.AddCard(codes[i]); });
}

void CCardsSet::DelCard(int index) {
    if (!Holds(index)) return;
    // The later cards close the gap in their old order, and the freed last slot is zeroed: with
    // five cards and index 1, cards 2 to 4 move to 1 to 3 and slot 4 is cleared.
    std::copy(m_cards.begin() + index + 1, m_cards.begin() + m_length, m_cards.begin() + index);
    m_cards[--m_length] = {};
}

void CCardsSet::DelCard(CardByte code) {
    DelCard(SuitOf(code), FaceOf(code));
}

void CCardsSet::DelCard(int suit, int face) {
    const auto cards = GetCards();
    const auto found =
        std::ranges::find_if(cards, [&](const _tagCard& card) { return card.suit == suit && card.face == face; });
    // The cast to int selects the overload by index; a CardByte would be taken for a card code.
    if (found != cards.end()) DelCard(static_cast<int>(found - cards.begin()));
}

void CCardsSet::DelCards(const CCardsSet& other, int count) {
    const CCardsSet unwanted = other;  // The other set may be this one.
    for (const _tagCard& card : unwanted.First(count)) DelCard(card);
}

void CCardsSet::Swap(int first, int second) {
    if (Holds(first) && Holds(second)) std::swap(m_cards[first], m_cards[second]);
}

CCardsSet& CCardsSet::operator+=(const CCardsSet& other) {
    // The result is dropped, so a set that lacks room for all the cards silently stays unchanged.
    AddCards(other);
    return *this;
}

CCardsSet& CCardsSet::operator-=(const CCardsSet& other) {
    DelCards(other);
    return *this;
}

int CCardsSet::GetCards(std::span<CardByte> codes, int count) const {
    const auto cards = First(count);
    const std::size_t written = std::min(cards.size(), codes.size());
    std::ranges::transform(cards.first(written), codes.begin(), [](const _tagCard& card) { return Card2Char(card); });
    return static_cast<int>(written);
}

int CCardsSet::PrintfCards(std::span<CardByte> codes) const {
    const auto cards = First(static_cast<int>(codes.size()));
    std::ranges::transform(cards, codes.begin(), [](const _tagCard& card) { return MakeCard(card.suit, card.face); });
    return static_cast<int>(cards.size());
}

std::span<const _tagCard> CCardsSet::First(int count) const {
    // kAllCards is -1 and must be tested before the clamp, which would turn it into 0. With 20
    // cards held, 100 gives 20 and -2 gives none.
    return std::span(m_cards).first(count == kAllCards ? m_length : std::clamp(count, 0, m_length));
}

}  // namespace LxGame
