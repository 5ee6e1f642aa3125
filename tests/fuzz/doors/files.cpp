// The stored files, the package and the patch. The first step picks the file, and holds its contents from before any
// scrambling, cipher or compression, or else the file's very bytes.
#include "common/settings.h"
#include "game/settings/scrambled_file.h"
#include "game/settings/settings_file.h"
#include "hall/api/file_mgr.h"
#include "hall/api/system_api.h"
#include "hall/core/config/config_files.h"
#include "hall/core/config/mission_config.h"
#include "hall/core/config/xml_settings.h"
#include "hall/runtime/login/remembered_accounts.h"
#include "hall/transport/statistics/statistic_storage.h"
#include "service/business/store/data_manager.h"
#include "service/transport/ls_crypt.h"
#include "tests/fuzz/door.h"
#include "tests/fuzz/rig/session.h"
#include "tests/support/files/fresh_config.h"
#include "tests/support/files/patch_writer.h"
#include "tests/support/stage/stage.h"
#include "ui/shell/login/saved_accounts.h"
#include "ui/shell/update/patcher.h"

namespace fuzz {
namespace {

using common::AsBytes;
using common::AsText;
using common::Bytes;
using common::ByteView;

constexpr const char* kStatisticsFile = "SIStorg.dat";
constexpr const char* kConfigFile = "ConfigStore2.dat";
constexpr const char* kCredentialsFile = "tgtgt.gt";
constexpr const char* kCredentialKeyFile = "tgtgt.key";
// So that a good file's records are unsealed when it is read again. Its halves differ, as the cipher requires.
const std::string kCredentialKey = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/";

// Those that the hall and the game read on their way from the start to a seat.
constexpr const char* kCaches[] = {"242.xml",         "newsvrlist.ini",          "lastestate.xml",
                                   "GameAppInfo.ini", "MainSvrLinkSatistic.dat", "242_tree.sol",
                                   kStatisticsFile};

// Every kind of store in one folder, and for each a writer of a good one and a reader that is given any.
class Stores : private test::HallServices, private test::LocalSettings {
public:
    std::string GoodSettings() {
        SaveSettingsFile({});
        return Utils::createXmlDataFromEncFile(kSettingsFileName).value();
    }
    void ReadSettings(std::string_view xml) {
        Utils::saveXmlDataToEncFile(xml, kSettingsFileName);
        if (const auto settings = LoadSettingsFile()) SaveSettingsFile(*settings);
    }

    std::string GoodAccounts() {
        SavedAccounts().PutFirst({"10001", "password"});
        return Utils::createXmlDataFromEncFile(kSavedAccountsFile).value();
    }
    void ReadAccounts(std::string_view xml) {
        Utils::saveXmlDataToEncFile(xml, kSavedAccountsFile);
        SavedAccounts accounts;
        accounts.Load();
        accounts.PutFirst({"10002", "password"});
    }

    std::string GoodScrambled() {
        GoodAccounts();
        return Dir().Read(kSavedAccountsFile);
    }
    void ReadScrambled(std::string_view file) {
        Dir().Write(kSavedAccountsFile, file);
        SavedAccounts().Load();
    }

    std::string GoodCredentials() {
        saveDir.Write(kCredentialKeyFile, kCredentialKey);
        LxGame::GetAuthRemeberUserInfoInstance()->Initialize();
        LxGame::RememberLogin(10001, UINT32_MAX, AsBytes("signature"), AsBytes("session"));
        return saveDir.Read(kCredentialsFile);
    }
    void ReadCredentials(std::string_view file) {
        saveDir.Write(kCredentialKeyFile, kCredentialKey);
        saveDir.Write(kCredentialsFile, file);
        LxGame::CAuthRemeberUserInfoImpl store;
        store.Initialize();
        store.Save();
    }

    std::string GoodConfig() {
        const test::FreshConfig fresh;
        CDataManager store;
        store.AddAuthData("10001",
                          {.account = "10001", .innerTicket = "inner", .outerTicket = "outer", .bodyKey = "key"});
        store.AddSimpleAccount({.account = "10001", .ticket = "ticket", .nickname = "nick", .mainAccountText = "main"});
        store.SetUinMap("10001", "name");
        return LSCrypt::Decipher(fresh.dir.Read(kConfigFile).substr(2 * sizeof(uint32_t)), fresh.config.GetCryptKey())
            .value();
    }
    void ReadConfig(std::string_view plain) {
        const test::FreshConfig fresh;
        const std::string cipher = LSCrypt::Encipher(plain, fresh.config.GetCryptKey());
        common::ByteWriter file(common::ByteOrder::Little);
        fresh.dir.Write(kConfigFile, AsText(file.U32(1).U32(cipher.size()).Text(cipher).View()));
        fresh.config.loadConfig();
        CDataManager().LoadConfig();
    }

    std::string GoodStatistics() {
        return std::string(AsText(common::ByteWriter().U32(10001).U32(2).U32(3).Text("one").U32(0).View()));
    }
    void ReadStatistics(std::string_view plain) {
        common::ByteWriter file(common::ByteOrder::Little);
        file.U32(plain.size()).Text(LSCrypt::Encipher(plain, common::GetSettings().statisticsFileKey));
        saveDir.Write(kStatisticsFile, AsText(file.View()));
        uint32_t uin = 0;
        std::vector<LxGame::tagReportBuffer> records;
        LxGame::CStatisticInfoStorage::ReadStatisticInfo(uin, records);
    }

    std::string GoodHostSettings() { return "# hosts\nproxy.host = localhost\nproxy.port = 1\nroom.ports = 2, 3\n"; }
    void ReadHostSettings(std::string_view text) {
        common::Settings settings;
        common::ApplySettingsText(text, settings);
    }

    // The hall updates this file but never creates it.
    std::string GoodHallSettings() { return R"(<?xml version="1.0"?><Settings><MainSvr port="8000"/></Settings>)"; }
    void ReadHallSettings(std::string_view xml) {
        saveDir.Write(LxGame::kLocalSettingsFile, xml);
        LxGame::CLocalSetting::GetInt("MainSvr", "port", 1);
        // An attribute that is there, and one of an element that is not.
        LxGame::CLocalSetting::SetInt("MainSvr", "port", 0);
        LxGame::CLocalSetting::SetInt("Lobby", "room", 2);
    }

    std::string GoodMissions() {
        return R"(<MissonNode><SpecialMisson><MissionInfo id="1" type="reward" url="u/" photoImg="p" buttonImg="b">
            <reward uinNoLimit="false" receiveUrl="r"/></MissionInfo></SpecialMisson><GeneralMisson>
            <MissionInfo id="3" type="progress"><progress maxRounds="8"/></MissionInfo></GeneralMisson></MissonNode>)";
    }
    void ReadMissions(std::string_view xml) {
        saveDir.Write(LxGame::kMissionFile, xml);
        for (const int channel : {1, 2}) LxGame::ReadMissionConfig(channel);
    }

    std::string GoodPackage() {
        saveDir.Write("assets/a.xml.png", "<a/>");
        saveDir.Write("assets/b.ini.png", "[b]");
        EXPECT_EQ(std::system(("cd '" + saveDir.Path() + "' && zip -q0r good.zip assets").c_str()), 0);
        return saveDir.Read("good.zip");
    }
    void ReadPackage(std::string_view file) {
        const std::string path = saveDir.Write("package.zip", file);
        for (const bool mapped : {false, true}) {
            LxGame::ReleaseFileMgr();
            LxGame::GetFileMgr()->InsertVFS(path, mapped, LxGame::E_FS_TYPE::Zip, "assets", "");
            for (const char* name : {"b.ini", "a.xml", "absent"}) LxGame::ReadWholeFile(name);
        }
    }

    std::string GoodPatch() { return test::patch::Patch(7, {3, 2, 1, 2, 0, 0}, "\1\1\1\2\2", "XY"); }
    void ReadPatch(std::string_view file) {
        const std::string old = saveDir.Write("old", "abcdef");
        const std::string patch = saveDir.Write("patch", file);
        const std::string rebuilt = saveDir.File("new");
        bspatch(4, std::array{"bspatch", old.c_str(), rebuilt.c_str(), patch.c_str()}.data());
    }

    // The new size and the control numbers; the two data blocks are filled in.
    std::string GoodPatchNumbers() { return test::patch::Numbers({7, 3, 2, 1, 2, 0, 0}); }
    void ReadPatchNumbers(std::string_view numbers) {
        using namespace test::patch;
        const size_t sizeEnd = std::min(numbers.size(), sizeof(int64_t));
        const std::string control = Compressed(std::string(numbers.substr(sizeEnd)));
        const std::string data = Compressed(std::string(200, 'x'));
        ReadPatch(("BSDIFF40" + Numbers({std::ssize(control), std::ssize(data)})).append(numbers.substr(0, sizeEnd)) +
                  control + data + data);
    }
};

struct Store {
    std::string (Stores::*good)();
    void (Stores::*read)(std::string_view);
};

constexpr Store kStores[] = {
    {&Stores::GoodSettings, &Stores::ReadSettings},
    {&Stores::GoodAccounts, &Stores::ReadAccounts},
    {&Stores::GoodScrambled, &Stores::ReadScrambled},
    {&Stores::GoodCredentials, &Stores::ReadCredentials},
    {&Stores::GoodConfig, &Stores::ReadConfig},
    {&Stores::GoodStatistics, &Stores::ReadStatistics},
    {&Stores::GoodHostSettings, &Stores::ReadHostSettings},
    {&Stores::GoodMissions, &Stores::ReadMissions},
    {&Stores::GoodPackage, &Stores::ReadPackage},
    {&Stores::GoodPatch, &Stores::ReadPatch},
    {&Stores::GoodPatchNumbers, &Stores::ReadPatchNumbers},
    {&Stores::GoodHallSettings, &Stores::ReadHallSettings},
};

class StoredFiles final : public Door {
public:
    void Feed(ByteView input) override {
        const Steps steps = SplitSteps(input);
        if (steps.empty()) return;
        const auto& [kind, contents] = steps.front();
        const size_t index = kind % (std::size(kStores) + std::size(kCaches));
        if (index < std::size(kStores)) {
            (Stores().*kStores[index].read)(AsText(contents));
            engine::Director::Shared().Tick(0);
        } else {
            VisitWith(kCaches[index - std::size(kStores)], contents);
        }
    }

    std::vector<Bytes> Seeds() override {
        std::vector<Bytes> seeds;
        const auto add = [&](ByteView contents) {
            seeds.push_back(JoinSteps(Steps{MakeStep(seeds.size(), contents)}));
        };
        for (const Store& store : kStores) add(AsBytes((Stores().*store.good)()));
        for (const char* name : kCaches) add(m_files[name]);
        return seeds;
    }

private:
    // On a second visit the servers find the caches current, and leave them alone.
    void VisitWith(const char* name, const Bytes& contents) {
        Files files = m_files;
        files[name] = contents;
        Replay replay(files);
        replay.Play(m_secondVisit.login);
        replay.Play(m_secondVisit.entry);
        m_stage.ForgetSounds();
    }

    test::Stage m_stage;
    Files m_files = Recording().files;
    const Recording m_secondVisit{m_files};
};

}  // namespace

std::unique_ptr<Door> OpenFiles() {
    return std::make_unique<StoredFiles>();
}

}  // namespace fuzz
