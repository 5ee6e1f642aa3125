#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/byte_writer.h"
#include "service/transport/ls_crypt.h"
#include "service/transport/zep_utility.h"
#include "tests/support/files/fresh_config.h"
#include "tests/support/hex.h"

namespace {

using test::Hex;
using Texts = std::vector<std::string>;

constexpr const char* kFile = "ConfigStore2.dat";
const std::string kEntryA = Hex("01000000 61 02000000 3100");

struct ConfigTest : testing::Test, test::FreshConfig {
    std::string FileOf(const std::string& plain, uint32_t version = 1) const {
        const std::string cipher = LSCrypt::Encipher(plain, config.GetCryptKey());
        common::ByteWriter file(common::ByteOrder::Little);
        return ZepUtility::ToText(file.U32(version).U32(static_cast<uint32_t>(cipher.size())).Text(cipher).View());
    }
};

TEST_F(ConfigTest, EveryChangeReachesAnEncipheredFileThatOnlyItsOwnerReads) {
    config.setImei("0123456789abcdefCUT");
    config.setConfig("b", "2");
    config.setConfig("a", std::string("1\0", 2));
    config.setConfig("", "ignored");
    config.removeConfig("b");

    const std::string file = dir.Read(kFile);
    EXPECT_EQ(file.substr(0, 8), Hex("01000000 20000000"));
    EXPECT_EQ(LSCrypt::Decipher(file.substr(8), "0123456789abcdef"), Hex("01000000") + kEntryA);
    struct stat status {};
    ::stat(dir.File(kFile).c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(ConfigTest, ListsValuesByPrefixInKeyOrder) {
    for (const char* key : {"key_b", "key", "key_", "key_a", "x_key_"}) config.setConfig(key, key);
    config.loadConfig();
    EXPECT_EQ(config.getConfigList("key_"), (Texts{"key_", "key_a", "key_b"}));
    EXPECT_EQ(config.getConfigList(""), Texts{});
}

TEST_F(ConfigTest, ADamagedFileIsDeleted) {
    const std::string plain = Hex("01000000") + kEntryA;
    const std::string good = FileOf(plain);
    for (const std::string& file : {std::string(), good.substr(0, 8), good.substr(0, good.size() - 1), FileOf(plain, 2),
                                    good.substr(0, 8) + std::string(32, 'x')}) {
        config.setConfig("a", "before");
        dir.Write(kFile, file);
        config.loadConfig();
        EXPECT_EQ(config.getConfig("a"), "");
        EXPECT_FALSE(dir.Has(kFile));
    }
}

TEST_F(ConfigTest, KeepsTheFirstOfEqualKeysAndWhatPrecedesAnEarlyEnd) {
    dir.Write(kFile, FileOf(Hex("03000000") + kEntryA + Hex("01000000 61 00000000  01000000 62 FFFFFFFF")) + "extra");
    config.loadConfig();
    EXPECT_EQ(config.getConfigList("a"), Texts{Hex("3100")});
    EXPECT_EQ(config.getConfigList("b"), Texts{});
}

TEST_F(ConfigTest, AFileThatCannotBeReadIsNeitherDeletedNorReplaced) {
    // Unlike a missing permission, this also stops root.
    ASSERT_EQ(::symlink(".", dir.File(kFile).c_str()), 0);
    config.loadConfig();
    config.setConfig("a", "1");
    EXPECT_EQ(config.getConfig("a"), "1");
    struct stat status {};
    EXPECT_TRUE(::lstat(dir.File(kFile).c_str(), &status) == 0 && S_ISLNK(status.st_mode));
}

TEST(SerialObjects, AnAddressIsThreeIntegers) {
    CIPCSO address;
    address.SetIMSO({1, -2, 3});
    const std::string data = address.SerializeToDataL();
    EXPECT_EQ(data, Hex("01000000 FEFFFFFF 03000000"));

    CIPCSO back;
    EXPECT_FALSE(back.DeSerializeFromDataL(data.substr(0, 11)));
    EXPECT_TRUE(back.DeSerializeFromDataL(data));
    EXPECT_EQ(back.SerializeToDataL(), data);
    EXPECT_EQ(MConfig::bin2str(common::AsBytes(data).subspan(3, 3)), "00 fe ff ");
}

}  // namespace
