// Without a save directory a path built from it names a file at the root of the file system. Nothing may be made or
// read there. The file calls are watched, so that a relapse shows whoever runs the tests.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <set>

#include "game/hub/lobby/room_table.h"
#include "hall/api/system_api.h"
#include "hall/core/config/last_state.h"
#include "hall/core/config/mission_config.h"
#include "hall/core/config/mix_data_manager_imp.h"
#include "hall/core/config/xml_settings.h"
#include "hall/core/proxy/game_hall_protocol_manager_imp.h"
#include "hall/core/proxy/stuff/dir_stuff_handler.h"
#include "hall/core/proxy/stuff/stuff_adapter.h"
#include "hall/runtime/login/remembered_accounts.h"
#include "hall/transport/statistics/main_svr_link_statistic.h"
#include "hall/transport/statistics/record_builders.h"
#include "hall/transport/statistics/statistic_config.h"
#include "hall/transport/statistics/statistic_storage.h"
#include "service/transport/config/config.h"
#include "tests/saves/failing_call.h"
#include "tests/support/files/local_settings.h"
#include "tests/support/hall/hall_services.h"
#include "ui/shell/login/saved_accounts.h"

namespace test {
namespace {

using namespace LxGame;

// A use of the files, as a save and the next run's load would make it.
struct Use {
    // Also the last part of the test's name, so it must be unique and hold nothing but letters,
    // digits and underscores.
    const char* name;
    std::function<void()> run;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Use& use, std::ostream* out) {
    *out << use.name;
}

// The adapter and both handlers live for this one delivery, so `deliver` must not keep the
// reference.
void TakeStuff(const std::function<void(CStuffProtocolAdapterImp&)>& deliver) {
    CStuffProtocolHandlerImp dirHandler;
    CAppDirStuffProtocolHandlerImp appDirHandler;
    CStuffProtocolAdapterImp adapter(dirHandler, appDirHandler);
    deliver(adapter);
}

// The smallest well-formed XML document of its kind, so that an item has contents to store.
const common::Bytes kData{'<', 'a', '/', '>'};

// Results are mostly dropped here, because the test judges a use by the paths it names and not by
// whether it succeeds.
const Use kUses[] = {
    {"LastState",
     [] {
         LastGameState state;
         state.Load();
         state.Set(LastGameState::kSceneId, 3);
         state.Save();
     }},
    {"HallFiles",
     [] {
         CGameHallProtocolManagerImp proxy;
         // The slot holds a plain pointer to a local object, so it is cleared at the end of this
         // use; otherwise later tests would reach a dead proxy.
         ModuleSlot(HallModule::GameHallProtocolManager).instance = &proxy;
         CMixDataManagerImp data;
         data.SetGameID(242);
         EXPECT_TRUE(data.Initialize());
         // An empty list is enough: what matters is whether taking an answer from the server names
         // a path.
         static_cast<IGameHallProtocolManagerEvent&>(data).OnResponsepMainSvrListInfo({});
         data.PrepareSceneTreeData();
         static_cast<void>(data.ParseMissionInfo());
         static_cast<void>(ReadMissionConfig(0));
         data.Unitialize();
         ModuleSlot(HallModule::GameHallProtocolManager).instance = nullptr;
     }},
    {"HallSettings",
     [] {
         CLocalSetting::SetInt("MainSvr", "port", 0);
         static_cast<void>(CLocalSetting::GetInt("MainSvr", "port", 0));
         static_cast<void>(CDynamicConfig::GetIntFromNOX("element", "attribute", 0));
     }},
    {"StuffItems",
     [] {
         TakeStuff([](CStuffProtocolAdapterImp& adapter) {
             for (const StuffId id : {StuffId::MainServerList, StuffId::GameXml, StuffId::Missions}) {
                 // Delivers the same four bytes under each id, then asks for the hash of that
                 // item, so both the storing and the looking up are watched.
                 static_cast<IAppDirStuffProtocolHandlerEvent&>(adapter).OnDirDecodeStuffSucc(
                     {.id = id, .data = kData});
                 static_cast<void>(adapter.GetStuffHash(id));
             }
         });
     }},
    {"Statistics",
     [] {
         // Two blank records under number 7, written before the read below so that the read
         // follows a save as in a next run.
         CStatisticInfoStorage::WriteStatisticInfo(7, std::vector<tagReportBuffer>(2));
         uint32_t uin = 0;
         std::vector<tagReportBuffer> records;
         CStatisticInfoStorage::ReadStatisticInfo(uin, records);
         static_cast<void>(LoadNeedReportIDs(242));
         static_cast<void>(DrawBillAddress(242));
         static_cast<void>(MakeGameStatisticInfo(kReportMarketChannel, {}));
     }},
    {"LinkStatistic",
     [] {
         CMainSvrLinkStatistic link;
         link.GameStart(9);
         link.EnterInterrupt();
         link.LeaveInterrupt();
         // A second, fresh object starts up after the first has recorded a game and an
         // interruption, as the next run would.
         CMainSvrLinkStatistic().Initialize();
     }},
    {"RememberedAccounts",
     [] {
         RememberLogin(10001, UINT32_MAX, common::AsBytes("signature"), {});
         GetAuthRemeberUserInfoInstance()->Initialize();
     }},
    {"ConfigStore",
     [] {
         MConfig::CConfig& config = *MConfig::CConfig::getConfigInstance();
         // This store is one instance for the process and has a root path of its own, so the empty
         // one is set here as well. It stays set after the use, and a test that needs a folder
         // must set it again.
         config.setSaveRootPath("");
         config.loadConfig();
         config.setConfig("key", "value");
         config.removeConfig("key");
     }},
    {"SceneTreeOfTheGame", [] { lobby::LoadSceneTree(); }},
};

// Lists the direct children of the root without going down, which matches the parent check in the
// test.
std::set<std::filesystem::path> FilesAtTheRoot() {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator("/")) files.insert(entry.path());
    return files;
}

class NoSaveDirectory : public testing::TestWithParam<Use>, public HallServices {};

TEST_P(NoSaveDirectory, NamesNoFileAtTheRoot) {
    device.saveDir = "";
    // Taken before the use runs, since it decides below which files may be removed.
    const std::set<std::filesystem::path> before = FilesAtTheRoot();
    std::set<std::filesystem::path> named;
    {
        // The inner block ends the watching before the checks and the removal, so their own file
        // calls are not recorded.
        const NamedPaths watched;
        GetParam().run();
        for (const std::filesystem::path path : watched.Paths()) {
            // "/state" has the parent "/" and is caught; "/tmp/state" has "/tmp", and a bare
            // "state" has an empty parent, so both pass. The set folds repeated names into one.
            if (path.parent_path() == "/") named.insert(path);
        }
    }
    // An EXPECT and not an ASSERT, so that the removal below still runs after a failure.
    EXPECT_THAT(named, testing::IsEmpty());
    // A relapse that runs with the right to write there leaves its files behind.
    for (const std::filesystem::path& path : named) {
        // A path that was there before is left alone, as it belongs to the system. Removing a name
        // that was looked for but not made does nothing.
        if (!before.contains(path)) std::filesystem::remove(path);
    }
}

INSTANTIATE_TEST_SUITE_P(, NoSaveDirectory, testing::ValuesIn(kUses), [](const auto& use) { return use.param.name; });

// The game's own files go to the engine's writable directory, and without one a bare name is a file of the working
// directory.
TEST(NoWritableDirectory, TheGameNamesNoFileOfTheWorkingDirectory) {
    // Declared outside the watched block because it is filled there and judged after it.
    std::set<std::filesystem::path> named;
    {
        const NamedPaths watched;
        {
            // The settings and the accounts end with this block, before the paths are read, so a
            // file call made by their destructors counts too.
            const LocalSettings settings;
            // Set after LocalSettings is made and before the first save, so that the saves below
            // run without a directory.
            engine::FilePaths::Shared().SetWritablePath("");
            settings->setSoundValue(3);
            SavedAccounts accounts;
            accounts.Load();
            accounts.PutFirst({.account = "10001", .password = "password", .remember = true});
        }
        for (const std::filesystem::path path : watched.Paths()) {
            // A bare "settings" is relative and caught, while "/tmp/settings" is not. An empty
            // path counts as relative too, so a null path noted as "" fails the test.
            if (path.is_relative()) named.insert(path);
        }
    }
    EXPECT_THAT(named, testing::IsEmpty());
    for (const std::filesystem::path& path : named) std::filesystem::remove(path);
}

}  // namespace
}  // namespace test
