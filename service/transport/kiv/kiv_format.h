// Kiv, the tagged binary format of the service protocol: its field types, and how a record takes part.
//
// A record lists its fields once, in ascending tag order, for both directions:
//
//     struct Greeting {
//         static constexpr const char* kTypeName = "Demo.Greeting";  // only to be put into a packet
//         int32_t mood = 1;                                          // the default when the field is absent
//         std::string text;
//
//         static void Fields(auto& self, auto field) {
//             field(0, self.mood);
//             field(1, self.text, vodZEP::kOptional);
//         }
//     };
//
// A field is an int8_t, int16_t, int32_t or int64_t; a uint32_t, which travels as a 64-bit integer; a std::string; a
// byte list (common::Bytes); a std::vector or std::map of these; or another record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vodZEP {

enum class KivType : uint8_t {
    Int8 = 0,
    Int16 = 1,
    Int32 = 2,
    Int64 = 3,
    FourBytes = 4,
    EightBytes = 5,
    ShortString = 6,
    LongString = 7,
    Map = 8,
    List = 9,
    StructBegin = 10,
    StructEnd = 11,
    Zero = 12,
    ByteList = 13,
};

// A head is one byte, the tag above the type. From this tag on, the tag follows in a byte of its own.
inline constexpr uint8_t kLongHeadTag = 15;
inline constexpr size_t kMaxStringSize = 100 * 1024 * 1024;

// Inside a container.
inline constexpr uint8_t kCountTag = 0;
inline constexpr uint8_t kElementTag = 0;
inline constexpr uint8_t kKeyTag = 0;
inline constexpr uint8_t kValueTag = 1;

// The absence of a required field is logged; that is the only difference.
inline constexpr bool kRequired = true;
inline constexpr bool kOptional = false;

struct AnyFieldVisitor {
    void operator()(uint8_t, const auto&, bool = kRequired) const {}
};

template <class T>
concept KivRecord = requires(T& record) {
    T::Fields(record, AnyFieldVisitor{});
};

// Faults in the data reach no caller: they go to the debug log.
[[gnu::format(printf, 1, 2)]] void Diagnose(const char* format, ...);

}  // namespace vodZEP
