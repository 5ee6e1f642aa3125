#include "hall/runtime/login/remembered_accounts.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <set>

#include "common/byte_writer.h"
#include "hall/api/login/account_info.h"
#include "hall/runtime/login/lumo_self_info.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/log_capture.h"

namespace LxGame {
namespace {

using common::AsBytes;
using Uins = std::vector<uint32_t>;

class RememberedAccountsTest : public test::HallServicesTest {
protected:
    RememberedAccountsTest() { store.Initialize(); }

    void Remember(uint32_t uin, uint32_t flags = kLoginRememberPassword | kLoginAutomatically) {
        RememberLogin(uin, flags, AsBytes("secret signature"), AsBytes("secret session"));
    }
    Uins Listed() {
        Uins uins;
        for (_tagAuthRemeberInfo record; store.GetRemeberUserAt(static_cast<int>(uins.size()), &record);)
            uins.push_back(record.uin);
        return uins;
    }
    _tagAuthRemeberInfo RecordOf(uint32_t uin) {
        _tagAuthRemeberInfo record{.uin = uin};
        EXPECT_TRUE(store.GetUserRemeberInfo(&record));
        return record;
    }
    std::string SignatureOf(uint32_t uin) {
        const auto record = RecordOf(uin);
        return {record.signature.begin(), record.signature.begin() + record.signatureLength};
    }

    IAuthRemeberUserInfo& store = *GetAuthRemeberUserInfoInstance();
};

TEST_F(RememberedAccountsTest, KeepsTheNewestLastAndChangesTheFileOnlyOnSave) {
    for (uint32_t uin : {1, 2, 3, 4, 1}) Remember(uin);
    store.Resize(5);
    store.DelUserRemeberInfo(3);
    store.Resize(2);
    EXPECT_EQ(Listed(), (Uins{4, 1}));
    store.Initialize();
    EXPECT_EQ(Listed(), (Uins{2, 3, 4, 1}));

    store.Resize(0);
    store.Save();
    EXPECT_EQ(saveDir.Read("tgtgt.gt"), std::string(12, '\0'));
}

TEST_F(RememberedAccountsTest, CredentialsSurviveARestartWithoutLyingInTheClear) {
    Remember(7);
    Remember(8, kLoginAutomatically);
    const std::string file = saveDir.Read("tgtgt.gt");
    EXPECT_EQ(file.size(), 12u + 2 * 1112);
    EXPECT_EQ(file.find("secret"), std::string::npos);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(saveDir.File("tgtgt.key")).permissions(), perms::owner_read | perms::owner_write);

    store.Initialize();
    EXPECT_EQ(SignatureOf(7), "secret signature");
    EXPECT_EQ(RecordOf(7).autoLogin, 4u);
    const auto forgetful = RecordOf(8);
    EXPECT_EQ(forgetful.remember + forgetful.autoLogin + forgetful.signatureLength + forgetful.signature[0], 0u);
    EXPECT_EQ(common::FieldText(forgetful.sessionId), "secret session");
}

TEST_F(RememberedAccountsTest, AnotherOrADamagedKeyCostsTheCredentialsButNotTheList) {
    for (const std::string& key : {std::string(32, 'a') + std::string(32, 'b'), std::string("short")}) {
        Remember(7);
        saveDir.Write("tgtgt.key", key);
        store.Initialize();
        EXPECT_EQ(RecordOf(7).remember, 0u);
        EXPECT_EQ(SignatureOf(7), "");
    }
    Remember(7);
    store.Initialize();
    EXPECT_EQ(SignatureOf(7), "secret signature");
}

TEST_F(RememberedAccountsTest, CredentialsSavedWithoutTheirKeyAreNamedOnce) {
    const std::function<void()> loseTheKey[] = {
        [&] { std::filesystem::remove(saveDir.File("tgtgt.key")); },
        [&] { saveDir.Write("tgtgt.key", std::string(32, 'a') + std::string(32, 'b')); },
    };
    for (const auto& lose : loseTheKey) {
        SCOPED_TRACE(&lose - loseTheKey);
        Remember(7);
        Remember(8);
        lose();
        store.Initialize();
        test::LogCapture log;
        Remember(9);
        Remember(10);
        store.Initialize();
        EXPECT_THAT(log.Errors(), testing::ElementsAre("AuthRemeberUserInfo: 2 remembered accounts are saved in " +
                                                       saveDir.File("tgtgt.gt") +
                                                       " without their passwords: the key that sealed them is not "
                                                       "the one in " +
                                                       saveDir.File("tgtgt.key")));
        EXPECT_EQ(SignatureOf(7), "");
        EXPECT_EQ(SignatureOf(9), "secret signature");
        store.Resize(0);
        store.Save();
    }
}

// A folder stands for a key that cannot be read, as one of another user's; the person then mends it.
TEST_F(RememberedAccountsTest, AccountsReadWithoutTheirKeyKeepTheirCredentialsOnceItCanBeReadAgain) {
    Remember(7);
    Remember(8);
    const std::string key = saveDir.Read("tgtgt.key");
    std::filesystem::remove(saveDir.File("tgtgt.key"));
    std::filesystem::create_directory(saveDir.File("tgtgt.key"));
    store.Initialize();
    EXPECT_EQ(SignatureOf(7), "");

    std::filesystem::remove(saveDir.File("tgtgt.key"));
    saveDir.Write("tgtgt.key", key);
    Remember(9);
    store.Initialize();
    EXPECT_EQ(Listed(), (Uins{7, 8, 9}));
    for (uint32_t uin : {7, 8, 9}) {
        EXPECT_EQ(SignatureOf(uin), "secret signature") << uin;
        EXPECT_EQ(common::FieldText(RecordOf(uin).sessionId), "secret session") << uin;
    }
}

TEST_F(RememberedAccountsTest, ReadsTheWholeRecordsOfAClearFileAndBoundsTheirLengths) {
    common::ByteWriter file(common::ByteOrder::Little);
    file.U32(0).U32(0xFFFFFFFF).U32(0);
    file.U32(7).U32(1).U32(0).U32(3).Text("abc").Zeros(1053 + 40);
    file.U32(8).U32(1).U32(0).U32(99999).Zeros(1056 + 40);
    file.U32(9).Zeros(500);
    saveDir.Write("tgtgt.gt", common::AsText(file.View()));
    store.Initialize();
    EXPECT_EQ(Listed(), (Uins{7, 8}));
    EXPECT_EQ(SignatureOf(7), "abc");
    EXPECT_EQ(RecordOf(8).signatureLength, 1056u);

    saveDir.Write("tgtgt.gt", "short");
    store.Initialize();
    EXPECT_EQ(Listed(), Uins{});
}

TEST_F(RememberedAccountsTest, ASaveThatCannotProtectTheCredentialsLeavesTheOldFile) {
    Remember(7);
    const std::string before = saveDir.Read("tgtgt.gt");
    std::filesystem::remove(saveDir.File("tgtgt.key"));
    std::filesystem::create_directory(saveDir.File("tgtgt.key"));
    Remember(8);
    EXPECT_EQ(saveDir.Read("tgtgt.gt"), before);
}

TEST(AccountInfoTest, CutsValuesToTheirFieldsAndCopiesThemOutOnlyWhole) {
    CLumoSelfInfoImp self;
    const common::Bytes source(300, 7);
    self.SetSignature(source.data(), 300);
    self.SetCryptKey(source.data(), 20);

    common::Bytes out(256);
    EXPECT_EQ(self.GetSignature(out.data(), 255), 256);
    EXPECT_EQ(self.GetCryptKey(out.data(), 15), 16);
    EXPECT_EQ(out, common::Bytes(256));
    self.GetCryptKey(out.data(), 256);
    EXPECT_EQ(std::ranges::count(out, 7), 16);
    self.GetSignature(out.data(), 256);
    EXPECT_EQ(out, common::Bytes(256, 7));
}

TEST(AccountInfoTest, DrawsFromTheWholeAlphabetWithoutLookAlikesAndReadsLowerCaseHex) {
    std::string text(5000, '\0');
    CDUserAccountInfo::RandStr(text.data(), 5000);
    EXPECT_EQ(text.find_first_of("loLO01"), std::string::npos);
    EXPECT_EQ(std::set<char>(text.begin(), text.end()).size(), 56u);
    EXPECT_EQ(CDUserAccountInfo::HexCharToInt('f'), 15);
    EXPECT_EQ(CDUserAccountInfo::HexCharToInt('F'), 0);
}

}  // namespace
}  // namespace LxGame
