// Every kind of save, with each of its file calls failing in turn.
// The RSA type of the keys' interface belongs to the API of OpenSSL 1.1.1.
#define OPENSSL_API_COMPAT 10101

#include <gmock/gmock.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <filesystem>
#include <functional>
#include <set>

#include "common/byte_writer.h"
#include "game/settings/plist_maker.h"
#include "game/settings/settings_file.h"
#include "hall/api/scene_tree.h"
#include "hall/api/system_api.h"
#include "hall/core/config/config_files.h"
#include "hall/core/config/last_state.h"
#include "hall/core/config/mix_data_manager_imp.h"
#include "hall/core/config/xml_settings.h"
#include "hall/core/proxy/stuff/dir_stuff_handler.h"
#include "hall/core/proxy/stuff/stuff_adapter.h"
#include "hall/runtime/crypto/openssl_rsa.h"
#include "hall/runtime/login/remembered_accounts.h"
#include "hall/runtime/text/ntm_config.h"
#include "hall/transport/http/download_file.h"
#include "hall/transport/statistics/statistic_storage.h"
#include "service/transport/config/config.h"
#include "tests/saves/failing_call.h"
#include "tests/support/files/local_settings.h"
#include "tests/support/files/patch_writer.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage/stage.h"
#include "ui/shell/login/saved_accounts.h"
#include "ui/shell/update/patcher.h"

namespace test {
namespace {

using namespace LxGame;
using std::to_string;

// Nothing from a save that has no result.
using Answer = std::optional<bool>;

// A save of one number, and the way to read it back as a later run of the game would.
struct Save {
    const char* name;
    // An empty answer means that the save reports nothing; then the test judges by the contents
    // alone.
    Answer (*save)(int number);
    // Must give different text for the old and the new save, or the test stops at its first
    // assertion.
    std::string (*load)(const TempDir& dir);
    // What must be there before the first save.
    void (*prepare)(const TempDir& dir) = [](const TempDir&) {};
    // When set, Device skips the save of kOld, so the old state is whatever `prepare` left behind.
    bool isFirst = false;  // there is no old file
    // The calls that it makes, at least.
    std::set<std::string> calls = {"mkostemp", "write", "fsync", "close", "rename"};
};

void PrintTo(const Save& save, std::ostream* out) {
    *out << save.name;
}

Answer Remember(int number) {
    // Both the account and the signature follow the number: 1 gives 10001 with "signature1", 2
    // gives 10002 with "signature2".
    RememberLogin(10000 + number, UINT32_MAX, common::AsBytes("signature" + to_string(number)), {});
    return {};
}

std::string Remembered(const TempDir&) {
    // A new object rather than the shared instance, so that the text comes from the file and not
    // from what the save left in memory.
    CAuthRemeberUserInfoImpl store;
    store.Initialize();
    std::string text;
    _tagAuthRemeberInfo record;
    for (int i = 0; store.GetRemeberUserAt(i, &record); ++i) {
        // The signature field is longer than its contents, so it is cut to the recorded length.
        // One record then reads "10001signature1".
        text += to_string(record.uin).append(common::AsText(record.signature).substr(0, record.signatureLength));
    }
    return text;
}

void ForgetRemembered(const TempDir&) {
    // The shared instance outlives every Device, so it is initialised again for each new folder.
    GetAuthRemeberUserInfoInstance()->Initialize();
}

// Items as the proxy's handlers hand them on.
void TakeStuff(const std::function<void(CStuffProtocolAdapterImp&)>& deliver) {
    CStuffProtocolHandlerImp dirHandler;
    CAppDirStuffProtocolHandlerImp appDirHandler;
    CStuffProtocolAdapterImp adapter(dirHandler, appDirHandler);
    deliver(adapter);
}

// One server, with the number as its id.
common::Bytes DirServerList(int number) {
    common::ByteWriter list;
    // The number is the one field that differs between two lists, so it alone tells the old cache
    // from the new. It must fit in 16 bits.
    list.I16(1).I16(18).I16(static_cast<int16_t>(number)).I32(0).I16(1).U16(443).I16(1).U32(0x7F000001);
    return list.ToBytes();
}

// These numbers are also indexes into the fixed keys, counts of statistic records and names of
// patch files, so changing one reaches well beyond this line.
constexpr int kOld = 1;
constexpr int kNew = 2;

// The deleter is a type without state, made from the function given as `Free`. unique_ptr does not
// call it for a null pointer.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// Keys made once, as making them is slow.
const RSA* FixedKey(int number) {
    static const auto keys = [] {
        // Three slots, so that kOld and kNew index the array directly without an offset.
        std::array<Owned<RSA, RSA_free>, kNew + 1> made;
        const Owned<BIGNUM, BN_free> exponent(BN_new());
        BN_set_word(exponent.get(), RSA_F4);
        for (auto& key : made) {
            key.reset(RSA_new());
            RSA_generate_key_ex(key.get(), 1024, exponent.get(), nullptr);
        }
        return made;
    }();
    // The array keeps ownership, so callers must not free the key. A number above kNew throws
    // instead of reading past the end.
    return keys.at(number).get();
}

COpensslRSA KeysInSaveDir() {
    COpensslRSA rsa;
    // Names the two files in the current save folder, so a Device must be alive when this is
    // called.
    rsa.InitalKeyFile(SaveFilePath("public").c_str(), SaveFilePath("private").c_str());
    return rsa;
}

bool SaveKey(int (COpensslRSA::*save)(const RSA*), int number) {
    COpensslRSA rsa = KeysInSaveDir();
    // The key functions answer 0 for success, which is turned into true here.
    return (rsa.*save)(FixedKey(number)) == 0;
}

// A new pair is made at random, so a fixed one stands for the old.
Answer SavePair(int number) {
    // The new pair differs on every run, which is why PairState answers with a kind of pair and
    // not with the key text.
    if (number != kOld) return KeysInSaveDir().GenPairKey() == 0;
    // The public key goes first, and if it fails the private key is not written.
    return SaveKey(&COpensslRSA::SavePubKeyIntoFile, number) && SaveKey(&COpensslRSA::SavePriKeyIntoFile, number);
}

std::string PublicKeyText(const RSA* key) {
    const Owned<BIO, BIO_free> out(BIO_new(BIO_s_mem()));
    char* text = nullptr;
    // A null key gives empty text, so callers need not check first.
    if (!key || !PEM_write_bio_RSAPublicKey(out.get(), key)) return {};
    // The pointer leads into memory that the BIO owns, so the text is copied before the BIO is
    // freed on return.
    const long length = BIO_get_mem_data(out.get(), &text);
    return std::string(text, length);
}

std::string PairState(const TempDir& dir) {
    const std::string privateKey = dir.Read("private");
    // The BIO reads the string in place without a copy, so `privateKey` must outlive it.
    const Owned<BIO, BIO_free> in(BIO_new_mem_buf(privateKey.data(), static_cast<int>(privateKey.size())));
    const Owned<RSA, RSA_free> key(PEM_read_bio_RSAPrivateKey(in.get(), nullptr, nullptr, nullptr));
    const std::string publicKey = dir.Read("public");
    // The public file must match the private key. If just one of the two files were replaced, the
    // answer would be "a broken pair", which is neither the old state nor the new one and fails
    // the test.
    if (!key || publicKey != PublicKeyText(key.get())) return "a broken pair";
    return publicKey == PublicKeyText(FixedKey(kOld)) ? "the old pair" : "a new pair";
}

// The file is enciphered with random padding, so it is compared by what it holds.
std::string TakenStatistics(const TempDir&) {
    uint32_t uin = 0;
    std::vector<tagReportBuffer> records;
    // This read is itself the save of the StatisticsTaken entry below, so calling it can change
    // the file.
    CStatisticInfoStorage::ReadStatisticInfo(uin, records);
    return to_string(uin) + " " + to_string(records.size());
}

MConfig::CConfig& Config() {
    return *MConfig::CConfig::getConfigInstance();
}

// Each entry is saved with kOld and then with kNew. New kinds of save belong here, with a `load`
// that reads from the files and not from the saving object.
const Save kSaves[] = {
    {"Settings",
     [](int number) -> Answer {
         UserDefaultSetInfo settings;
         settings.handTimes = number;
         return SaveSettingsFile(settings);
     },
     [](const TempDir&) { return to_string(LoadSettingsFile().value_or(UserDefaultSetInfo{}).handTimes); }},
    {"PlainPropertyList",
     [](int number) -> Answer {
         engine::Dictionary dictionary;
         dictionary.SetString("number", to_string(number));
         return XMLMaker::saveXmlWithDictionary(SaveFilePath("list"), &dictionary);
     },
     [](const TempDir& dir) { return dir.Read("list"); }},
    {"Accounts",
     [](int number) -> Answer {
         SavedAccounts().PutFirst({to_string(number), "password"});
         return {};
     },
     [](const TempDir&) {
         SavedAccounts accounts;
         accounts.Load();
         return accounts.Entries().empty() ? "" : accounts.Entries()[0].account;
     }},
    {"Credentials", Remember, Remembered, ForgetRemembered},
    {"CredentialsWithANewKey", Remember, Remembered, ForgetRemembered, true},
    {"ConfigStore",
     [](int number) -> Answer {
         // The store is shared by all tests, so it is loaded again before the change instead of
         // trusting what an earlier folder left in it.
         Config().loadConfig();
         Config().setConfig("key" + to_string(number), to_string(number));
         return {};
     },
     [](const TempDir&) {
         Config().loadConfig();
         return testing::PrintToString(Config().getConfigList("key"));
     },
     [](const TempDir& dir) { Config().setSaveRootPath(dir.Path()); }},
    {"HallSettings", [](int number) -> Answer { return CLocalSetting::SetInt("Section", "key", number); },
     [](const TempDir& dir) { return dir.Read(kLocalSettingsFile); },
     [](const TempDir& dir) { dir.Write(kLocalSettingsFile, "<Settings><Other a='1'/></Settings>"); }},
    {"LastState",
     [](int number) -> Answer {
         LastGameState state;
         // Loads before setting, as the game changes a state that it has read earlier; the faults
         // therefore hit the reading calls too.
         state.Load();
         state.Set(LastGameState::kSceneId, static_cast<int16_t>(number));
         state.Save();
         return {};
     },
     [](const TempDir&) {
         LastGameState state;
         state.Load();
         return to_string(state.Get(LastGameState::kSceneId));
     }},
    {"Ini",
     [](int number) -> Answer {
         NTMConfig ini;
         ini.WriteInteger("Section", "key", number);
         return ini.Write(SaveFilePath("file.ini"));
     },
     [](const TempDir& dir) { return dir.Read("file.ini"); }},
    {"Statistics",
     [](int number) -> Answer {
         // The number is both the id and the count of records, so the old file reads back as "1 1"
         // and the new one as "2 2".
         CStatisticInfoStorage::WriteStatisticInfo(number, std::vector<tagReportBuffer>(number, {.data = {1, 2, 3}}));
         return {};
     },
     TakenStatistics},
    {"Download",
     [](int number) -> Answer {
         CDownloadFile file(SaveFilePath("file"), false);
         // The chain stops at the first step that fails. The text is appended in two pieces,
         // "number " and then the digit, so a fault can fall between them.
         return file.StartAfresh() && file.Append(common::AsBytes("number ")) &&
                file.Append(common::AsBytes(to_string(number))) && file.toTarget("Monday");
     },
     [](const TempDir& dir) { return dir.Read("file"); }},
    {"PatchOutput",
     [](int number) -> Answer {
         // The strings stay in a named array because the call below is given pointers into them.
         const std::string paths[] = {SaveFilePath("old"), SaveFilePath("new"), SaveFilePath(to_string(number))};
         // Takes its arguments as a command line would: the program's name, the old file, the new
         // file and the patch, four in all.
         return bspatch(4, std::array{"bspatch", paths[0].c_str(), paths[1].c_str(), paths[2].c_str()}.data()) == 0;
     },
     [](const TempDir& dir) { return dir.Read("new"); },
     [](const TempDir& dir) {
         dir.Write("old", "abc");
         // The patch makes four bytes: three from "abc", each raised by one, and one extra byte.
         // So patch "1" gives "bcd1" and patch "2" gives "bcd2".
         for (const char* number : {"1", "2"}) dir.Write(number, patch::Patch(4, {3, 1, 0}, "\1\1\1", number));
     }},
    {"StuffItem",
     [](int number) -> Answer {
         TakeStuff([&](IAppDirStuffProtocolHandlerEvent& adapter) {
             const std::string missions = "missions " + to_string(number);
             adapter.OnDirDecodeStuffSucc({.id = StuffId::Missions, .data = {missions.begin(), missions.end()}});
         });
         return {};
     },
     [](const TempDir& dir) { return dir.Read(kMissionFile); }},
    {"ServerListCache",
     [](int number) -> Answer {
         // The parameter is the base interface, so the adapter is taken through this handler's
         // side and not the one that StuffItem uses.
         TakeStuff([&](IStuffProtocolHandlerEvent& adapter) {
             adapter.OnDecodeStuffSucc({.id = StuffId::DirMainServerList, .data = DirServerList(number)});
         });
         return {};
     },
     [](const TempDir& dir) { return dir.Read(kBinaryServerListFile); }},
    {"SceneTree",
     [](int number) -> Answer {
         CMixDataManagerImp data;
         data.SetGameID(242);
         // The 1 matches the SceneID in the game file that is prepared for this entry, and the
         // number is what changes in the saved tree.
         const _tagSceneOnlineNode counts[] = {{1, number}};
         static_cast<IGameHallProtocolManagerEvent&>(data).OnResponseSceneOnlineInfo(counts);
         data.PrepareSceneTreeData();
         return {};
     },
     [](const TempDir& dir) { return dir.Read(SceneTreeFileName(242)); },
     [](const TempDir& dir) { dir.Write(GameXmlFileName(242), "<NOX><SceneNode><A SceneID='1'/></SceneNode></NOX>"); }},
    {"PrivateKey", [](int number) -> Answer { return SaveKey(&COpensslRSA::SavePriKeyIntoFile, number); },
     [](const TempDir& dir) { return dir.Read("private"); }},
    {"PublicKey", [](int number) -> Answer { return SaveKey(&COpensslRSA::SavePubKeyIntoFile, number); },
     [](const TempDir& dir) { return dir.Read("public"); }},
    {"KeyPair", SavePair, PairState},
    {.name = "StatisticsTaken",
     .save = [](int) -> Answer {
         uint32_t uin = 0;
         std::vector<tagReportBuffer> records;
         // The file that `prepare` wrote reads back as "7 2". Taking it must change what the next
         // read finds, or the old and new states would be equal.
         return CStatisticInfoStorage::ReadStatisticInfo(uin, records);
     },
     .load = TakenStatistics,
     .prepare = [](const TempDir&) { CStatisticInfoStorage::WriteStatisticInfo(7, std::vector<tagReportBuffer>(2)); },
     .isFirst = true,
     .calls = {"open", "fstat", "read", "close", "fopen"}},
};

// One folder for every kind of file, holding the old one.
class Device : public HallServices, private LocalSettings {
public:
    explicit Device(const Save& save) {
        // The order matters: the folder must be known before `prepare` fills it, and `prepare`
        // must run before the old save, which may need its files.
        engine::FilePaths::Shared().SetWritablePath(saveDir.Path());
        save.prepare(saveDir);
        if (!save.isFirst) save.save(kOld);
    }

    // A temporary name is the file's, a dot and six characters.
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(saveDir.Path())) {
            // The extension counts its dot, so "list.Ab12Cd" gives 7 and is reported, while
            // "file.ini" gives 4. A real save with a six-letter extension would be taken for a
            // leftover.
            if (entry.path().extension().string().size() == 7) names.push_back(entry.path().filename());
        }
        return names;
    }
};

class Saves : public testing::TestWithParam<Save> {
protected:
    // Without a number it gives the old state, and with one the state after a save without faults.
    // Each call works in a new Device, so the two do not mix.
    static std::string StoredAfter(std::optional<int> number) {
        const Device device(GetParam());
        if (number) GetParam().save(*number);
        return GetParam().load(device.saveDir);
    }

    LogCapture log;
    Stage stage;
};

TEST_P(Saves, LeaveTheOldFileOrTheNewOneAndSayWhich) {
    const Save& save = GetParam();
    const std::string oldContents = StoredAfter(std::nullopt);
    const std::string newContents = StoredAfter(kNew);
    // If both states read the same, the checks below could not tell a lost save from a finished
    // one.
    ASSERT_NE(oldContents, newContents);

    std::set<std::string> struck;
    // Has no upper limit: a save with five file calls is struck for 0 to 4, and at 5 it runs to
    // its end and the loop stops.
    for (int number = 0;; ++number) {
        // Made before the fault is armed, so that preparing the folder and saving the old file are
        // neither counted nor struck.
        const Device device(save);
        std::optional<FailingCall> fault(number);
        const Answer answer = save.save(kNew);
        // A copy, since the name belongs to the fault that the next line destroys.
        const std::string call = fault->Struck();
        // Disarmed before the load, whose own file calls must not be counted.
        fault.reset();
        if (call.empty()) break;

        SCOPED_TRACE("call " + to_string(number) + ", " + call);
        struck.insert(call);
        const std::string contents = save.load(device.saveDir);
        // A cut-off or mixed file matches neither text and fails here.
        EXPECT_THAT(contents, testing::AnyOf(oldContents, newContents));
        // A save that answers true must have left the new contents, and one that answers false the
        // old ones.
        EXPECT_THAT(answer, testing::AnyOf(std::nullopt, contents == newContents));
        EXPECT_THAT(device.TemporaryFiles(), testing::IsEmpty());
    }
    // Shows that the faults reached the calls named for this save; one that skipped its fsync,
    // say, would pass the loop but fail here.
    EXPECT_THAT(struck, testing::IsSupersetOf(save.calls));
}

INSTANTIATE_TEST_SUITE_P(, Saves, testing::ValuesIn(kSaves), [](const auto& save) { return save.param.name; });

}  // namespace
}  // namespace test
