#include "common/tea.h"

#include <gtest/gtest.h>

#include <numeric>

#include "common/bytes.h"

namespace common::tea {
namespace {

constexpr std::array<uint8_t, kKeySize> kKey = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// "hello tea", enciphered by a separate script.
const Bytes kDoubleChained = {0x34, 0x72, 0xCC, 0x6D, 0xCE, 0x84, 0x5B, 0xA7, 0x7D, 0xD6, 0x8F, 0x77,
                              0xFF, 0x5D, 0x54, 0x4B, 0x26, 0x97, 0x27, 0xB6, 0x83, 0x8D, 0x37, 0x72};
const Bytes kPlainChained = {0x34, 0x72, 0xCC, 0x6D, 0xCE, 0x84, 0x5B, 0xA7, 0xD0, 0xA6, 0xFF, 0x07,
                             0x8F, 0x2D, 0x27, 0x38, 0xA0, 0x36, 0x60, 0x02, 0xB8, 0x62, 0xDE, 0x5F};

TEST(Tea, ReadsKnownCipherTexts) {
    EXPECT_EQ(AsText(Decrypt(kDoubleChained, kKey).value()), "hello tea");
    EXPECT_FALSE(Decrypt(kPlainChained, kKey));

    Bytes plain(9);
    EXPECT_EQ(Decrypt(kPlainChained, kKey, plain, Chaining::Plain), 9u);
    EXPECT_EQ(AsText(plain), "hello tea");
}

TEST(Tea, EveryPadCountComesBackAndNoCipherTextRepeats) {
    for (const Chaining chaining : {Chaining::Double, Chaining::Plain}) {
        for (size_t size = 0; size <= 24; ++size) {
            SCOPED_TRACE(testing::Message() << "chaining " << static_cast<int>(chaining) << ", size " << size);
            Bytes plain(size);
            std::iota(plain.begin(), plain.end(), 200);
            const auto encrypt = [&] {
                Bytes cipher(CipherSize(size));
                cipher.resize(Encrypt(plain, kKey, cipher, chaining));
                return cipher;
            };
            const Bytes cipher = encrypt();
            EXPECT_EQ(cipher.size(), size <= 6 ? 16u : size <= 14 ? 24u : size <= 22 ? 32u : 40u);
            Bytes back(cipher.size());
            EXPECT_EQ(Decrypt(cipher, kKey, back, chaining), size);
            back.resize(size);
            EXPECT_EQ(back, plain);
            EXPECT_NE(encrypt(), cipher);
        }
    }
}

TEST(Tea, RefusesEveryCutAndEveryFlippedByte) {
    for (size_t at = 0; at < kDoubleChained.size(); ++at) {
        EXPECT_FALSE(Decrypt(ByteView(kDoubleChained).first(at), kKey)) << at;
        Bytes damaged = kDoubleChained;
        damaged[at] ^= 0x10;
        EXPECT_FALSE(Decrypt(damaged, kKey)) << at;
    }
}

TEST(Tea, LeavesTooSmallABufferUntouched) {
    Bytes out(8, 0xEE);
    EXPECT_FALSE(Decrypt(kDoubleChained, kKey, out));
    EXPECT_EQ(Encrypt(AsBytes("x"), kKey, out), 0u);
    EXPECT_EQ(out, Bytes(8, 0xEE));
}

TEST(Tea, FrameComesBack) {
    const std::array<int16_t, 4> key = {-1, 32767, -32768, 77};
    const std::array<int16_t, 2> plain = {-12345, 32000};
    auto frame = plain;
    EncryptFrame(frame, key);
    EXPECT_NE(frame, plain);
    DecryptFrame(frame, key);
    EXPECT_EQ(frame, plain);
}

}  // namespace
}  // namespace common::tea
