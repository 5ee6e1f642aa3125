// How one card is written down: the byte that travels, its level, and the working card of the rules.
#pragma once

#include <cstdint>

namespace KT4PDDZ_NAMESPACE {

// Suit in the high nibble, face in the low one. Two decks are in play, so every code occurs twice.
using CardByte = std::uint8_t;

inline constexpr int kSuitJoker = 0;
inline constexpr int kSuitSpade = 1;
inline constexpr int kSuitHeart = 2;
inline constexpr int kSuitClub = 3;
inline constexpr int kSuitDiamond = 4;

inline constexpr int kFaceBlank = 0;  // A card whose face is hidden.
inline constexpr int kFaceAce = 1;
inline constexpr int kFaceTwo = 2;
inline constexpr int kFaceJack = 11;
inline constexpr int kFaceQueen = 12;
inline constexpr int kFaceKing = 13;
inline constexpr int kFaceSmallJoker = 14;
inline constexpr int kFaceBigJoker = 15;
inline constexpr int kFaceCount = 16;

// Three to king are levels 1 to 11. The gaps above the ace keep twos and jokers out of every sequence.
inline constexpr int kLevelAce = 12;
inline constexpr int kLevelTwo = 14;
inline constexpr int kLevelSmallJoker = 16;
inline constexpr int kLevelBigJoker = 18;

constexpr CardByte MakeCard(int suit, int face) {
    return static_cast<CardByte>(suit * kFaceCount + face);
}

constexpr int SuitOf(CardByte card) {
    return card / kFaceCount;
}

constexpr int FaceOf(CardByte card) {
    return card % kFaceCount;
}

inline constexpr CardByte kSmallJoker = MakeCard(kSuitJoker, kFaceSmallJoker);
inline constexpr CardByte kBigJoker = MakeCard(kSuitJoker, kFaceBigJoker);

// A blank is valid whatever its suit.
constexpr bool IsValidCard(int suit, int face) {
    if (face == kFaceBlank) return true;
    if (suit == kSuitJoker) return face == kFaceSmallJoker || face == kFaceBigJoker;
    return suit >= kSuitSpade && suit <= kSuitDiamond && face >= kFaceAce && face <= kFaceKing;
}

// Whether a byte is a card, or a blank, of the coding above: neither a suit above diamonds nor a face that its suit
// lacks makes one.
constexpr bool IsCardCode(CardByte code) {
    return SuitOf(code) <= kSuitDiamond && IsValidCard(SuitOf(code), FaceOf(code));
}

constexpr int LevelOfFace(int face) {
    switch (face) {
        case kFaceBlank: return 0;
        case kFaceAce: return kLevelAce;
        case kFaceTwo: return kLevelTwo;
        case kFaceSmallJoker: return kLevelSmallJoker;
        case kFaceBigJoker: return kLevelBigJoker;
        default: return face - kFaceTwo;
    }
}

}  // namespace KT4PDDZ_NAMESPACE

struct _tagCard {
    std::uint8_t suit = 0;
    std::uint8_t face = 0;
    std::uint8_t kind = 0;  // What sorting and grouping take for the suit; set together with the level.
    std::uint8_t level = 0;
};
static_assert(sizeof(_tagCard) == 4);
