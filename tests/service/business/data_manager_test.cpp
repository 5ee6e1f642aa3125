#include "service/business/store/data_manager.h"

#include <gtest/gtest.h>

#include "tests/support/files/fresh_config.h"
#include "tests/support/hex.h"

namespace test {
namespace {

const _tagAUTH_DATA kAuth{"7", "1", "2", "3", "4", "5", "6", "7", "8", std::string("9\0", 2)};
const _tagSimpleAccount kEntry{"7", "t", "", true, 1, 0x102, 3, 4, "n", -2, "m"};

class DataManagerTest : public testing::Test, protected FreshConfig {
protected:
    CDataManager store;
};

TEST_F(DataManagerTest, RecordsAreStoredInTheirFixedForms) {
    store.AddAuthData("7", kAuth);
    store.AddSimpleAccount(kEntry);
    store.SetUinMap("7", "a, b");
    EXPECT_EQ(config.getConfig("__KEY_AUTHDATA_7"),
              Hex("0000000137 0000000131 0000000132 0000000133 0000000134 0000000135 0000000136 0000000137 0000000138"
                  "000000023900"));
    EXPECT_EQ(config.getConfig("__KEY_SimpleAccount_7"),
              Hex("0000000137 0000000174 00000000 01 0000000000000001 0102 0003 0004 000000016E FFFFFFFE 000000016D"));
    EXPECT_EQ(config.getConfig("__KEY_UinMap_7"), "7, a, b");
}

TEST_F(DataManagerTest, RecordsSurviveARestartUntilRemoved) {
    const std::string longName = "a, b" + std::string(200, 'c');
    store.AddAuthData("7", kAuth);
    store.AddSimpleAccount(kEntry);
    store.SetUinMap("7", longName);
    store.SetAccountNoLogin("7");
    store.SetAccountNoLogin("8");

    config.loadConfig();
    CDataManager restarted;
    restarted.LoadConfig();
    _tagSimpleAccount barred = kEntry;
    barred.mayLogIn = false;
    EXPECT_EQ(restarted.GetAuthMap(), (CDataManager::AuthMap{{"7", kAuth}}));
    EXPECT_EQ(restarted.GetSimpleAccountList(), (CDataManager::AccountMap{{"7", barred}}));
    std::string name;
    EXPECT_TRUE(restarted.GetUinMap("7", name));
    EXPECT_EQ(name, longName);

    restarted.RemoveUser({.text = "7"});
    restarted.RemoveSimpleAccount({.text = "7"});
    _tagAUTH_DATA untouched = kAuth;
    EXPECT_FALSE(restarted.GetAuthData("7", untouched));
    EXPECT_EQ(untouched, kAuth);
    EXPECT_FALSE(restarted.GetSimpleAccount("7", barred));
}

TEST_F(DataManagerTest, DamagedValueYieldsWhatCanBeRead) {
    // An empty ticket, a second one that runs past the end, a flag of 2, and half a time.
    config.setConfig("__KEY_SimpleAccount_8", Hex("0000000138 00000000 7FFFFFFF 02 00000009"));
    _tagSimpleAccount entry{.ticket = "kept", .lastLoginTime = 5};
    EXPECT_TRUE(store.GetSimpleAccount("8", entry));
    EXPECT_EQ(entry, (_tagSimpleAccount{.account = "8", .ticket = "kept", .mayLogIn = true, .lastLoginTime = 5}));
}

TEST_F(DataManagerTest, NamesThatDoNotSplitAreIgnored) {
    std::string name = "kept";
    for (const char* value : {"7", ", name", "7,"}) {
        config.setConfig("__KEY_UinMap_7", value);
        store.LoadConfig();
        EXPECT_FALSE(store.GetUinMap("7", name)) << value;
    }
    store.SetUinMap("", "name");
    EXPECT_FALSE(store.GetUinMap("", name));
    EXPECT_EQ(name, "kept");
}

}  // namespace
}  // namespace test
