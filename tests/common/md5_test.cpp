#include "common/md5.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "common/bytes.h"

namespace common {
namespace {

TEST(Md5, AgreesWithOpenSslAtEveryLengthWholeOrInPieces) {
    Bytes data;
    Md5 reused;
    while (data.size() <= 200) {
        Md5::Digest expected;
        ASSERT_TRUE(EVP_Digest(data.data(), data.size(), expected.data(), nullptr, EVP_md5(), nullptr));
        EXPECT_EQ(Md5::Of(data), expected) << data.size();

        reused.Update(ByteView(data).first(data.size() / 3));
        reused.Update(ByteView(data).subspan(data.size() / 3));
        EXPECT_EQ(reused.Final(), expected) << data.size();
        data.push_back(static_cast<uint8_t>(data.size() * 37));
    }
}

}  // namespace
}  // namespace common
