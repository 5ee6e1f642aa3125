// Cards written as text, for tests: "333 44", "TJQKA 2", 'w' and 'W' for the small and the big joker.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/cards/rule.h"

namespace test {

inline constexpr std::string_view kFaceLetters = "?A23456789TJQKwW";

// Blanks are skipped. Cards of one face take the four suits in turn.
inline KT4PDDZ_NAMESPACE::STRUCT_CARD_SET Cards(std::string_view faces) {
    using namespace KT4PDDZ_NAMESPACE;
    STRUCT_CARD_SET cards;
    std::array<int, kFaceCount> used{};
    for (const char letter : faces) {
        if (letter == ' ') continue;
        const int face = static_cast<int>(kFaceLetters.find(letter));
        const int suit = face >= kFaceSmallJoker ? kSuitJoker : kSuitSpade + used.at(face)++ % kSuitDiamond;
        cards.AddCard(MakeCard(suit, face));
    }
    return cards;
}

// Classified, and in the order that classification leaves.
inline KT4PDDZ_NAMESPACE::STRUCT_CARD_HAND Hand(std::string_view faces) {
    LxGame::CCardsSet cards = Cards(faces).ToWorkingSet();
    KT4PDDZ_NAMESPACE::STRUCT_CARD_HAND hand;
    hand.type = KT4PDDZ_NAMESPACE::CRule::GetHandAndSort(cards);
    hand.cards = cards;
    return hand;
}

inline std::string Faces(const KT4PDDZ_NAMESPACE::STRUCT_CARD_SET& cards) {
    std::string faces;
    for (const auto code : cards.Cards()) faces += kFaceLetters[KT4PDDZ_NAMESPACE::FaceOf(code)];
    return faces;
}

}  // namespace test
