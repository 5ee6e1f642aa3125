// The access server's own codec for the tagged serialisation: a tree of values that knows no schema.
// It shares no code with the client's, so that a mistake in one cannot cancel itself out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace test {

struct WireValue {
    enum class Kind { Absent, Number, Text, Blob, List, Map, Struct };
    using Fields = std::map<int, WireValue>;  // by tag

    static WireValue Number(int64_t number);
    static WireValue Text(std::string bytes);
    static WireValue Blob(std::string bytes);
    static WireValue List(std::vector<WireValue> items);
    static WireValue Map(std::vector<WireValue> keysAndValues);
    static WireValue Struct(Fields fields);

    // A struct's field; an absent value when it has none of that tag.
    const WireValue& operator[](int tag) const;

    Kind kind = Kind::Absent;
    int64_t number = 0;
    std::string bytes;
    std::vector<WireValue> items;  // of a map: keys and values in turn
    Fields fields;
};

// A sequence of fields with nothing around it. Decoding fails the test on malformed input.
std::string EncodeFields(const WireValue::Fields& fields);
WireValue::Fields DecodeFields(std::string_view bytes);

}  // namespace test
