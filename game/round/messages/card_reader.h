// Reads the runs of card bytes that follow a message's record.
#pragma once

#include <algorithm>

#include "common/byte_reader.h"
#include "common/strings.h"
#include "game/cards/compact_card_set.h"
#include "platform/log/log.h"

namespace KT4PDDZ_NAMESPACE {

// Whether every byte is a card or a blank. One byte outside the coding would empty the whole hand that holds it at
// its first sort or play, so the message that carries it is dropped whole; the line says why.
inline bool AreCards(std::span<const CardByte> codes) {
    const auto stray = std::ranges::find_if_not(codes, IsCardCode);
    if (stray == codes.end()) return true;
    platform::LogError("CardReader",
                       common::Format("card byte 0x%02X is no card: the game message is dropped", *stray));
    return false;
}

// A set of `count` cards of which the message carries the first `carried`; the others are blanks. Counts that no set
// can hold, and bytes that are no cards, fail the reader.
inline STRUCT_CARD_SET ReadCards(common::ByteReader& reader, uint8_t count, uint8_t carried) {
    STRUCT_CARD_SET cards;
    if (count > kMaxHandCards || carried > count) {
        reader.Fail();
        return cards;
    }
    const auto known = std::span(cards.codes).first(carried);
    if (!reader.CopyTo(known)) return cards;
    if (!AreCards(known)) {
        reader.Fail();
        return {};
    }
    cards.count = count;
    return cards;
}

inline STRUCT_CARD_SET ReadCards(common::ByteReader& reader, uint8_t count) {
    return ReadCards(reader, count, count);
}

}  // namespace KT4PDDZ_NAMESPACE
