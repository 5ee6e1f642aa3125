// A save that is there but cannot be read, as one at mode 000 or of another user's: the run does without it, names
// it once, and never writes over it.
#include <gmock/gmock.h>

#include <filesystem>

#include "game/settings/settings_file.h"
#include "game/settings/user_default.h"
#include "hall/core/config/config_files.h"
#include "hall/core/config/last_state.h"
#include "hall/core/config/xml_settings.h"
#include "hall/runtime/login/remembered_accounts.h"
#include "hall/transport/statistics/main_svr_link_statistic.h"
#include "hall/transport/statistics/record_builders.h"
#include "hall/transport/statistics/statistic_storage.h"
#include "service/transport/config/config.h"
#include "tests/saves/failing_call.h"
#include "tests/support/files/local_settings.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/log_capture.h"
#include "ui/shell/login/saved_accounts.h"

namespace test {
namespace {

using namespace LxGame;
using std::to_string;

// A run of the game as far as this store goes: it reads the store, changes it and saves.
struct Store {
    const char* name;
    const char* file;
    void (*run)(const TempDir& dir, int number);
    // The file before the run, when the store does not make it itself.
    const char* oldContents = nullptr;
};

void PrintTo(const Store& store, std::ostream* out) {
    *out << store.name;
}

void RememberAfresh(const TempDir&, int number) {
    GetAuthRemeberUserInfoInstance()->Initialize();
    RememberLogin(10000 + number, UINT32_MAX, common::AsBytes("signature" + to_string(number)), {});
}

const Store kStores[] = {
    {"Settings", kSettingsFileName,
     [](const TempDir&, int number) {
         VADUserDefault::purgeSharedUserDefault();
         VADUserDefault::sharedUserDefault()->setSoundValue(number);
         VADUserDefault::purgeSharedUserDefault();
     }},
    {"Accounts", kSavedAccountsFile,
     [](const TempDir&, int number) {
         SavedAccounts accounts;
         accounts.Load();
         accounts.PutFirst({.account = to_string(number), .password = "password", .remember = true});
     }},
    {"Credentials", "tgtgt.gt", RememberAfresh},
    {"CredentialKey", "tgtgt.key", RememberAfresh},
    {"ConfigStore", "ConfigStore2.dat",
     [](const TempDir& dir, int number) {
         MConfig::CConfig& config = *MConfig::CConfig::getConfigInstance();
         config.setSaveRootPath(dir.Path());
         config.loadConfig();
         config.setConfig("key", to_string(number));
     }},
    {"HallSettings", kLocalSettingsFile,
     [](const TempDir&, int number) {
         static_cast<void>(CLocalSetting::GetInt("Section", "key", 0));
         CLocalSetting::SetInt("Section", "key", number);
     },
     "<Settings><Section key='1'/></Settings>"},
    {"LastState", kLastStateFile,
     [](const TempDir&, int number) {
         LastGameState state;
         state.Load();
         state.Set(LastGameState::kSceneId, static_cast<int16_t>(number));
         state.Save();
     }},
    {"Statistics", "SIStorg.dat",
     [](const TempDir&, int number) {
         uint32_t uin = 0;
         std::vector<tagReportBuffer> records;
         CStatisticInfoStorage::ReadStatisticInfo(uin, records);
         records.push_back({.data = {static_cast<uint8_t>(number)}});
         CStatisticInfoStorage::WriteStatisticInfo(7, records);
     }},
    {"LinkStatistic", "MainSvrLinkSatistic.dat",
     [](const TempDir&, int number) {
         CMainSvrLinkStatistic link;
         link.Initialize();
         link.GameStart(number);
         link.EnterInterrupt();
     }},
    {"InstallationFacts", "GameAppInfo.ini",
     [](const TempDir&, int) { static_cast<void>(MakeGameStatisticInfo(kReportMarketChannel, {})); },
     "[GameAppInfo]\nChannelID\t= 77\nGameVersion\t= 5\n"},
};

class UnreadableSave : public testing::TestWithParam<Store>, public HallServices, public LocalSettings {
protected:
    UnreadableSave() { engine::FilePaths::Shared().SetWritablePath(saveDir.Path()); }
};

TEST_P(UnreadableSave, IsNamedOnceAndNeverWrittenOver) {
    const Store& store = GetParam();
    if (store.oldContents) {
        saveDir.Write(store.file, store.oldContents);
    } else {
        store.run(saveDir, 1);
    }
    const std::string oldContents = saveDir.Read(store.file);
    ASSERT_FALSE(oldContents.empty());

    LogCapture log;
    {
        const UnreadableFile unreadable(saveDir.File(store.file));
        store.run(saveDir, 2);
        store.run(saveDir, 3);
    }
    EXPECT_EQ(saveDir.Read(store.file), oldContents);
    const std::vector<std::string> errors = log.Errors();
    EXPECT_EQ(std::ranges::count_if(errors,
                                    [&](const std::string& line) {
                                        return line.find(saveDir.File(store.file) + " cannot be read") !=
                                               std::string::npos;
                                    }),
              1)
        << testing::PrintToString(errors);
    for (const std::string& line : errors) EXPECT_THAT(line, testing::HasSubstr(saveDir.Path())) << "names no file";
}

// The save on a disk that is not there now, or in a folder that was moved: the link is the only way back to it.
TEST_P(UnreadableSave, ALinkToNothingIsNamedOnceAndKept) {
    const Store& store = GetParam();
    const std::string path = saveDir.File(store.file);
    const std::string target = saveDir.File("elsewhere/") + store.file;
    std::filesystem::create_symlink(target, path);

    LogCapture log;
    store.run(saveDir, 2);
    store.run(saveDir, 3);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_FALSE(std::filesystem::exists(target));
    const std::vector<std::string> errors = log.Errors();
    const std::string named = path + " cannot be read (a link to nothing): it is kept as it is, and not saved over";
    EXPECT_EQ(std::ranges::count_if(errors, [&](const std::string& line) { return line.ends_with(named); }), 1)
        << testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(, UnreadableSave, testing::ValuesIn(kStores),
                         [](const auto& store) { return store.param.name; });

}  // namespace
}  // namespace test
