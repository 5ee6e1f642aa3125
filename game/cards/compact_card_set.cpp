/*
 * Edits the compact record of count and card bytes, and converts it to and from the working set.
 * Removing given cards goes through a working set, while removing a level filters card by card.
 * Replacements are written into a cleared record, which keeps the bytes beyond the count at zero.
 */
#include "game/cards/compact_card_set.h"

namespace KT4PDDZ_NAMESPACE {

using LxGame::CCardsSet;

namespace {

template <typename Card>
void AppendIfAllFit(STRUCT_CARD_SET& set, std::span<const Card> cards) {
    // All or nothing: 20 cards and 14 more make 34, over the 33 places, so none is added.
    if (set.count + cards.size() > set.codes.size()) return;
    for (const Card& card : cards) set.AddCard(card);
}

template <typename Card>
void ReplaceIfAllFit(STRUCT_CARD_SET& set, std::span<const Card> cards) {
    if (cards.size() > set.codes.size()) return;
    STRUCT_CARD_SET fresh;  // The cards may be the set's own.
    fresh.AddCards(cards);
    set = fresh;
}

}  // namespace

void STRUCT_CARD_SET::DelCards(CCardsSet& from, const STRUCT_CARD_SET& cards) {
    from.DelCards(cards.ToWorkingSet());
}

void STRUCT_CARD_SET::DelCardsByLevel(CCardsSet& from, int level) {
    if (level <= 0) return;
    CCardsSet kept;
    for (const _tagCard& card : from.GetCards()) {
        const CardByte code = CCardsSet::Card2Char(card);
        // Goes by the level stored in the card, while the member version below works out the
        // built-in level from the byte.
        if (code != 0 && card.level != level) kept.AddCard(code);
    }
    from = kept;
}

int STRUCT_CARD_SET::GetCards(std::span<CardByte> out) const {
    const std::size_t copied = std::min(Cards().size(), out.size());
    std::copy_n(codes.begin(), copied, out.begin());
    return static_cast<int>(copied);
}

int STRUCT_CARD_SET::FindCard(CardByte code) const {
    const auto held = Cards();
    const auto found = std::ranges::find(held, code);
    return found == held.end() ? kCardNotFound : static_cast<int>(found - held.begin());
}

bool STRUCT_CARD_SET::IsEqual(const STRUCT_CARD_SET& other) const {
    return count == other.count && std::ranges::is_permutation(Cards(), other.Cards());
}

void STRUCT_CARD_SET::Conv2ClassCardSet(CCardsSet& out) const {
    out = ToWorkingSet();
}

CCardsSet STRUCT_CARD_SET::ToWorkingSet() const {
    CCardsSet set;
    // One byte from 0x50 up makes AddCards refuse them all and leaves the result empty; a byte
    // like 0x1F is just left out.
    set.AddCards(Cards());
    return set;
}

STRUCT_CARD_SET& STRUCT_CARD_SET::operator=(const CCardsSet& set) {
    InitCardSet();
    count = static_cast<std::uint8_t>(set.GetCards(codes));
    return *this;
}

void STRUCT_CARD_SET::SetVal(std::span<const CardByte> cards) {
    ReplaceIfAllFit(*this, cards);
}

void STRUCT_CARD_SET::SetVal(std::span<const _tagCard> cards) {
    ReplaceIfAllFit(*this, cards);
}

void STRUCT_CARD_SET::AddCard(CardByte code) {
    if (count < codes.size()) codes[count++] = code;
}

void STRUCT_CARD_SET::AddCards(std::span<const CardByte> cards) {
    AppendIfAllFit(*this, cards);
}

void STRUCT_CARD_SET::AddCards(std::span<const _tagCard> cards) {
    AppendIfAllFit(*this, cards);
}

void STRUCT_CARD_SET::DelCards(const CCardsSet& cards) {
    // The round trip also loses bytes that are no valid cards.
    CCardsSet rest = ToWorkingSet();
    rest.DelCards(cards);
    *this = rest;
}

void STRUCT_CARD_SET::DelCardsByLevel(int level) {
    if (level <= 0) return;
    STRUCT_CARD_SET kept;
    for (const CardByte code : Cards()) {
        if (code != 0 && GetCardLevel(code) != level) kept.AddCard(code);
    }
    *this = kept;
}

void STRUCT_CARD_SET::Reverse() {
    // Only the held part turns round, so the zeros stay behind it.
    std::reverse(codes.begin(), codes.begin() + Cards().size());
}

}  // namespace KT4PDDZ_NAMESPACE
