// Writes the patches that the patcher reads.
#pragma once

#include <bzlib.h>
#include <gtest/gtest.h>

#include "common/byte_writer.h"

namespace test::patch {

// Eight bytes a number, low byte first, as sign and magnitude: -5 gives 05, six zero bytes and 80,
// not two's complement.
inline std::string Numbers(const std::vector<int64_t>& values) {
    common::ByteWriter writer(common::ByteOrder::Little);
    for (const int64_t value : values) writer.U64(value < 0 ? -value | uint64_t{1} << 63 : value);
    return std::string(common::AsText(writer.ToBytes()));
}

inline std::string Compressed(std::string plain) {
    // Room for bzip2's worst case; even empty input yields some bytes, which fit in the 600.
    std::string packed(2 * plain.size() + 600, '\0');
    auto size = static_cast<unsigned>(packed.size());
    EXPECT_EQ(BZ2_bzBuffToBuffCompress(packed.data(), &size, plain.data(), plain.size(), 1, 0, 0), BZ_OK);
    return packed.substr(0, size);
}

inline std::string Patch(int64_t newSize, const std::vector<int64_t>& steps, const std::string& diff,
                         const std::string& extra) {
    const std::string control = Compressed(Numbers(steps));
    const std::string diffBlock = Compressed(diff);
    // The header takes 32 bytes: the magic and three numbers. The extra block's size is not
    // recorded, as it runs to the end.
    return "BSDIFF40" + Numbers({std::ssize(control), std::ssize(diffBlock), newSize}) + control + diffBlock +
           Compressed(extra);
}

}  // namespace test::patch
