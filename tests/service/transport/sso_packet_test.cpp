#include "service/transport/sso/sso_packet.h"

#include <gtest/gtest.h>

#include "common/byte_writer.h"
#include "service/transport/ls_crypt.h"
#include "service/transport/zep_utility.h"
#include "tests/support/files/scoped_settings.h"
#include "tests/support/hex.h"

namespace {

using test::Hex;

const std::string kBuiltInKey = Hex("5e8b13c7a2f0964d7b1ce3a85f209d64");
const std::string kBodyKey = "0123456789abcdef";
const std::string kEmptyRequestBody =
    Hex("0000002C 00000000 00000000 00000000 000000000000000000000000 00000004 00000004 00000004 00000004 00000004");
const std::string kReplyBody =
    Hex("0000001C 00000009 FFFFD8EF 00000004 00000007") + "cmd" + Hex("00000005") + "c" + "data";

std::string Request(const _tagSsoInfo& info) {
    CSSOData packet;
    packet.init(info);
    return packet.serialize(info.keyInfo.bodyKey);
}

std::string Reply(uint8_t encType, const std::string& body, int lengthError = 0) {
    common::ByteWriter frame;
    frame.I32(16 + static_cast<int>(body.size()) + lengthError).I32(7).U8(encType).U8(2).U32(6).Text("42").Text(body);
    return ZepUtility::ToText(frame.View());
}

std::optional<CSSOData> Parse(const std::string& frame, const std::string& key = "") {
    CSSOData packet;
    const std::optional<size_t> headLength = packet.outer.deSerialize(std::string_view(frame).substr(kSsoLengthSize));
    if (!headLength || !packet.deSerialize(frame, *headLength, key)) return std::nullopt;
    return packet;
}

TEST(SsoPacket, ARequestHasItsLayout) {
    const _tagSsoInfo info{
        5, {AccountKind::Framework, "u"}, SsoEncType::Plain, "c", {"a", "t", kBodyKey, "k"}, {6, 7, "d"}, "P"};
    EXPECT_EQ(Request(info), Hex("00000045 00000002 00 00000005 74 02 00000005 75"
                                 "00000030 00000005 00000006 00000007 000000000000000000000000"
                                 "00000005 61 00000005 63 00000005 6B 00000005 64 50"));
}

TEST(SsoPacket, ARequestTakesTheKeyOfItsType) {
    const std::tuple<SsoEncType, std::string, int, std::string> cases[] = {
        {SsoEncType::AccountKey, kBodyKey, 1, kBodyKey},
        {SsoEncType::AccountKey, "", 2, kBuiltInKey},
        {SsoEncType::AccountKey, "abcd", 1, "abcd" + std::string(12, '\0')},
        {SsoEncType::BuiltInKey, kBodyKey, 2, kBuiltInKey},
        {SsoEncType::PlainReply, kBodyKey, 3, kBodyKey},
    };
    for (const auto& [type, key, typeSent, keyUsed] : cases) {
        const std::string frame = Request({.encType = type, .keyInfo = {.bodyKey = key}});
        EXPECT_EQ(frame[8], typeSent);
        EXPECT_EQ(LSCrypt::Decipher(frame.substr(18), keyUsed), kEmptyRequestBody);
    }
}

TEST(SsoPacket, TheBuiltInKeyIsASetting) {
    const test::ScopedSettings settings({.accessBodyKey = "30313233343536373839616263646566"});
    EXPECT_EQ(LSCrypt::Decipher(Request({}).substr(18), kBodyKey), kEmptyRequestBody);
}

TEST(SsoPacket, AReplyIsReadUnderEachType) {
    for (const std::string& frame : {Reply(0, kReplyBody), Reply(1, LSCrypt::Encipher(kReplyBody, kBodyKey)),
                                     Reply(2, LSCrypt::Encipher(kReplyBody, kBuiltInKey)), Reply(3, kReplyBody)}) {
        const std::optional<CSSOData> packet = Parse(frame, kBodyKey);
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->outer.account, (_tagLumoUin{AccountKind::Framework, "42"}));
        EXPECT_EQ(packet->inner.seq, 9);
        EXPECT_EQ(packet->inner.result, -10001);
        EXPECT_EQ(packet->inner.serviceCmd, "cmd");
        EXPECT_EQ(packet->inner.cookie, "c");
        EXPECT_EQ(packet->payload, "data");
    }
}

TEST(SsoPacket, AFaultyReplyIsRejected) {
    EXPECT_FALSE(Parse(Reply(5, kReplyBody)));
    EXPECT_FALSE(Parse(Reply(1, LSCrypt::Encipher(kReplyBody, ""))));
    EXPECT_FALSE(Parse(Reply(2, LSCrypt::Encipher(kReplyBody, kBodyKey))));
    EXPECT_FALSE(Parse(Reply(0, kReplyBody, -1)));
    EXPECT_FALSE(Parse(Reply(0, Hex("00000021") + kReplyBody.substr(4))));
    EXPECT_FALSE(Parse(Reply(0, "").substr(0, 15)));
    // The head's own length claims nothing, so only the bounds of each read can refuse these.
    for (size_t size = 0; size < 24; ++size)
        EXPECT_FALSE(Parse(Reply(0, Hex("00000000") + kReplyBody.substr(4, size))));
}

TEST(LSCrypt, ModesAndKeyLengthsGateTheCipher) {
    std::array<uint8_t, 16> cipher{};
    std::array<uint8_t, 3> plain{};
    LSCrypt crypt;
    crypt.SetKey(common::AsBytes(kBodyKey));
    EXPECT_EQ(crypt.FindEncryptSize(7), 24u);
    EXPECT_FALSE(crypt.Encrypt(common::AsBytes("abc"), cipher));

    crypt.SetArith(0, 0);
    crypt.SetKey(common::AsBytes("seventeen bytes !"));
    EXPECT_EQ(crypt.Encrypt(common::AsBytes("abc"), cipher), 16u);
    EXPECT_EQ(LSCrypt::Decipher(common::AsText(cipher), kBodyKey), "abc");
    EXPECT_EQ(crypt.Decrypt(cipher, plain), 3u);
    EXPECT_FALSE(crypt.Decrypt(cipher, std::span(plain).first(2)));

    crypt.SetArith(2, 1);
    EXPECT_EQ(crypt.FindEncryptSize(7), 0u);
    EXPECT_FALSE(crypt.Decrypt(cipher, plain));
}

TEST(ZepUtility, SwapsBytesAndLowersOnlyLetters) {
    EXPECT_EQ(common::AsText(common::BytesOf(ZepUtility::HtoNl(1))), Hex("00000001"));
    EXPECT_EQ(ZepUtility::NtoHs(0x0180), static_cast<int16_t>(0x8001));
    std::string text = "@AZ[9\xC4";
    EXPECT_EQ(ZEPCommonLower(text), "@az[9\xC4");
}

}  // namespace
