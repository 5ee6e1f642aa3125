// Base64, the cipher wrapper, and RSA keys and blocks exchanged with the openssl command.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/bytes.h"
#include "common/tea.h"
#include "hall/runtime/crypto/base64.h"
#include "hall/runtime/crypto/openssl_rsa.h"
#include "hall/runtime/crypto/symmetry_encryption.h"
#include "tests/support/files/temp_dir.h"

namespace {

// Sixteen characters, the exact number that first<16>() takes below. The refusal table also uses
// it as its input, which is why no row there has a length above 16.
constexpr const char* kKey = "0123456789abcdef";

std::string Code(decltype(base64_encode)& code, std::string_view in, unsigned capacity) {
    common::Bytes out(capacity);
    code(common::AsBytes(in).data(), in.size(), out.data(), capacity);
    return {out.begin(), out.begin() + capacity};
}

TEST(Base64Test, PadsStopsAndKeepsOneByteFree) {
    EXPECT_EQ(Code(base64_encode, "abc", 5), "YWJj");
    EXPECT_EQ(Code(base64_encode, "ab", 9), "YWI=");
    EXPECT_EQ(Code(base64_encode, "abc", 4), "YWJ");
    EXPECT_EQ(Code(base64_encode, "abc", 0), "");
    EXPECT_EQ(Code(base64_decode, "YWI=YWJj", 9), "ab");
    // The sextets of "+/+/" are 62, 63, 62, 63, which make the bytes FB FF BF. The expected text
    // is split into two literals because a hex escape runs on through hex digits: "\xBFa" would be
    // read as one escape.
    EXPECT_EQ(Code(base64_decode, "+/+/YQ\nYQ", 9),
              "\xFB\xFF\xBF"
              "a");
    EXPECT_EQ(Code(base64_decode, "YWJj", 3), "ab");
    EXPECT_EQ(Code(base64_decode, "YWJj", 0), "");
}

// Each row gives the type, the input length, the output capacity and the two expected codes. Type
// 0 needs only as much room as its input, while type 1 turns six bytes into 16, so 15 is refused
// with -2. The codes differ by direction: an unknown type is -3 when encrypting and -4 when
// decrypting.
TEST(SymmetryEncryptionTest, AnswersEachRefusalWithItsCode) {
    struct Case {
        short type, length, capacity;
        int encrypt, decrypt;
    };
    // Naming Case in the first row gives the braced list its element type; the other rows convert
    // to it.
    for (const Case row : {Case{0, 6, 6, 0, 0},
                           {0, 6, 5, -1, -1},
                           {1, 0, 16, -1, -1},
                           {1, 6, 0, -1, -1},
                           {1, 6, 16, 0, -3},
                           {1, 6, 15, -2, -3},
                           {1, 16, 15, -2, -2},
                           {2, 6, 16, -3, -4}}) {
        char out[16];
        short length = row.capacity;
        EXPECT_EQ(CSymmetryEncryption::EncryptData(row.type, kKey, kKey, row.length, out, &length), row.encrypt);
        // Set again because the call above receives a pointer to length and may have changed it.
        length = row.capacity;
        EXPECT_EQ(CSymmetryEncryption::DecryptData(row.type, kKey, kKey, row.length, out, &length), row.decrypt);
    }
}

TEST(SymmetryEncryptionTest, TheShortBlockIsThirteenCycles) {
    char block[8];
    TeaEncryptECB3("12345678", kKey, block);
    uint8_t plain[8];
    // Thirteen cycles must undo what TeaEncryptECB3 did, which ties the short form to the general
    // block function.
    common::tea::DecryptBlock(common::AsBytes({block, 8}).first<8>(), common::AsBytes(kKey).first<16>(), plain, 13);
    EXPECT_EQ(common::AsText(plain), "12345678");
    // Input and output are the same buffer here, so decrypting in place has to work.
    TeaDecryptECB3(block, kKey, block);
    EXPECT_EQ(std::string_view(block, 8), "12345678");
}

TEST(SymmetryEncryptionTest, Base64TextIsWholeOrRefused) {
    COpensslRSA rsa;
    char text[25];
    short length = 24;
    EXPECT_EQ(rsa.SymmetricEncBase64("secret", 6, text, length, kKey), -2);
    // Six bytes encrypt to 16, which Base64 writes as six groups of four, 24 characters. One more
    // byte has to be there, so 24 is refused and 25 is enough.
    length = 25;
    ASSERT_EQ(rsa.SymmetricEncBase64("secret", 6, text, length, kKey), 0);

    char plain[16];
    short plainLength = 16;
    ASSERT_EQ(rsa.SymmetricDecBase64(text, length, plain, plainLength, kKey), 0);
    EXPECT_EQ(std::string_view(plain, plainLength), "secret");
    plainLength = 16;
    EXPECT_EQ(rsa.SymmetricDecBase64("=", 1, plain, plainLength, kKey), -1);
    // The text decodes well, but the wrong key makes the decryption fail. The method answers -2,
    // and the inner code -3 appears only in the error text.
    EXPECT_EQ(rsa.SymmetricDecBase64(text, length, plain, plainLength, "fedcba9876543210"), -2);
    EXPECT_EQ(rsa.GetError(), "DecryptData error!iRet = -3");
}

class RsaTest : public testing::Test {
protected:
    RsaTest() {
        rsa.InitalKeyFile(dir.File("public").c_str(), dir.File("private").c_str());
        dir.Write("block", block);
    }

    // The command's output.
    std::string Openssl(const std::string& arguments) {
        // Redirection comes after the cd, so both files land in the temporary directory. Each run
        // overwrites them, and a failed command is reported with its error text while the test
        // goes on.
        EXPECT_EQ(std::system(("cd '" + dir.Path() + "' && openssl " + arguments + " >out 2>errors").c_str()), 0)
            << dir.Read("errors");
        return dir.Read("out");
    }

    test::TempDir dir;
    COpensslRSA rsa;
    // 256 bytes, the size of a 2048-bit modulus. The leading zero byte keeps the number below the
    // modulus, and the explicit length 2 is needed because a plain literal would end at that zero.
    const std::string block = std::string("\0\1", 2) + std::string(254, '\xE7');
};

TEST_F(RsaTest, OpensslReadsOurKeysAndCipherTexts) {
    // The file exists beforehand with wider permissions, so creating it with the right mode is not
    // enough: GenPairKey must also narrow an existing one to 0600.
    chmod(dir.Write("private", "an older key").c_str(), 0644);
    ASSERT_EQ(rsa.GenPairKey(), 0);
    struct stat status {};
    stat(dir.File("private").c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(dir.Read("private").starts_with("-----BEGIN RSA "));
    EXPECT_EQ(Openssl("rsa -in private -RSAPublicKey_out"), dir.Read("public"));
    EXPECT_NE(Openssl("rsa -in private -noout -text").find("publicExponent: 3 "), std::string::npos);

    dir.Write("text", rsa.PublicEncryptBase64(block).value());
    dir.Write("cipher", Openssl("base64 -d -A -in text"));
    EXPECT_EQ(Openssl("pkeyutl -decrypt -inkey private -pkeyopt rsa_padding_mode:none -in cipher"), block);
}

TEST_F(RsaTest, WeReadOpensslsKeysAndCipherTexts) {
    dir.Write("private", Openssl("genrsa -traditional 2048"));
    dir.Write("public", Openssl("rsa -in private -RSAPublicKey_out"));
    const std::string cipher = Openssl("pkeyutl -encrypt -inkey private -pkeyopt rsa_padding_mode:none -in block");
    dir.Write("cipher", cipher);
    // Without padding RSA has no random part, so both sides must produce the same bytes.
    EXPECT_EQ(rsa.PublicEncrypt(block), cipher);
    EXPECT_EQ(rsa.PrivateDecryptBase64(Openssl("base64 -A -in cipher")), block);

    // 256 bytes of FF are 2^2048 - 1, more than a 2048-bit modulus can be.
    EXPECT_FALSE(rsa.PublicEncrypt(std::string(256, '\xFF'))) << "above the modulus";
    EXPECT_FALSE(rsa.PrivateDecryptBase64("YWJj")) << "less than a block";
}

TEST_F(RsaTest, FailuresSayWhatWentWrong) {
    EXPECT_FALSE(rsa.PublicEncrypt(block));
    EXPECT_EQ(rsa.GetError(), "open public key file error, path is " + dir.File("public"));
    dir.Write("private", "not a key");
    EXPECT_FALSE(rsa.PrivateDecrypt(block));
    EXPECT_EQ(rsa.GetError(), "PEM_read_RSAPrivateKey failed");
    EXPECT_EQ(rsa.SavePubKeyIntoFile(nullptr), -1);

    // The directory "none" does not exist, so the public key file cannot be created.
    rsa.InitalKeyFile(dir.File("none/public").c_str(), dir.File("private").c_str());
    EXPECT_EQ(rsa.GenPairKey(), -1);
    EXPECT_EQ(rsa.GetError(), "create file " + dir.File("none/public") + " failed!");
}

}  // namespace
