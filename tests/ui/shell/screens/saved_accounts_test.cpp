/*
 * Checks the stored login list by what reaches the file: entries go in through PutFirst and are
 * read back by a second SavedAccounts or as raw rows. The last test compares an entered login with
 * the stored one through the bits of LoginFlags.
 */
#include "ui/shell/login/saved_accounts.h"

#include <gtest/gtest.h>

#include "game/settings/scrambled_file.h"
#include "tests/support/files/local_settings.h"

namespace {

class SavedAccountsTest : public testing::Test {
protected:
    ~SavedAccountsTest() override { engine::ReleaseFrameObjects(); }

    static std::string AccountsInFile() {
        SavedAccounts loaded;
        loaded.Load();
        std::string accounts;
        for (const LoginEntry& entry : loaded.Entries()) accounts += entry.account;
        return accounts;
    }

    test::LocalSettings settings;
    SavedAccounts saved;
};

TEST_F(SavedAccountsTest, KeepsTheFiveNewestOnceEach) {
    // Six go in and five stay, so "1", the oldest, drops out.
    for (const char* account : {"1", "2", "3", "4", "5", "6"}) saved.PutFirst({.account = account});
    EXPECT_EQ(AccountsInFile(), "65432");
    // A known account moves to the front and pushes nobody out.
    saved.PutFirst({.account = "4"});
    EXPECT_EQ(AccountsInFile(), "46532");
}

TEST_F(SavedAccountsTest, StoresOnlyTheLengthOfAPassword) {
    saved.PutFirst({"10002", "forgotten", false, false});
    saved.PutFirst({"10001", "密码open", true, true});

    const auto file = Utils::loadArrayFromEncFile("LUMODATA");
    ASSERT_TRUE(file && file->Size() == 2);
    const auto row = [&](size_t index) {
        const auto& entry = *file->At<engine::Dictionary>(index);
        return entry.GetString("lumo") + "," + entry.GetString("password") + "," + entry.GetString("prword") + "," +
               entry.GetString("autologin");
    };
    // One '1' stands for each character, not each byte: "密码open" is six characters in ten UTF-8
    // bytes.
    EXPECT_EQ(row(0), "10001,111111,1,1");
    EXPECT_EQ(row(1), "10002,,0,0");
}

TEST_F(SavedAccountsTest, FlagsTellANewPasswordFromThePlaceholder) {
    saved.PutFirst({"10001", "secret", true, false});
    // "secret" is stored as 111111. Bit 1 means a different password or account, 2 the third field
    // and 4 the fourth, so another account with both set gives 7.
    const std::pair<LoginEntry, unsigned> cases[] = {
        {{"10001", "111111", true, false}, 2},  {{"10001", "111111", true, true}, 6},
        {{"10001", "111111", false, false}, 0}, {{"10001", "other", true, false}, 3},
        {{"10002", "111111", false, false}, 1}, {{"10002", "111111", true, true}, 7},
    };
    for (const auto& [entered, flags] : cases) EXPECT_EQ(saved.LoginFlags(entered), flags);
}

}  // namespace
