// Reads the runs of card bytes that follow a message's record.
#pragma once

#include "common/byte_reader.h"
#include "game/cards/compact_card_set.h"

namespace KT4PDDZ_NAMESPACE {

// A set of `count` cards of which the message carries the first `carried`; the others are blanks. Counts that no set
// can hold fail the reader.
inline STRUCT_CARD_SET ReadCards(common::ByteReader& reader, uint8_t count, uint8_t carried) {
    STRUCT_CARD_SET cards;
    if (count > kMaxHandCards || carried > count) {
        reader.Fail();
    } else if (reader.CopyTo(std::span(cards.codes).first(carried))) {
        cards.count = count;
    }
    return cards;
}

inline STRUCT_CARD_SET ReadCards(common::ByteReader& reader, uint8_t count) {
    return ReadCards(reader, count, count);
}

}  // namespace KT4PDDZ_NAMESPACE
