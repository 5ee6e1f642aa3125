// The hall core with its real modules, except that the test plays the main-server manager.
#pragma once

#include "hall/api/mix_data_manager.h"
#include "hall/core/nox_hall_imp.h"
#include "hall/core/room/manager/main_svr_protocol_manager_imp.h"
#include "tests/support/clocks/fake_timer_manager.h"
#include "tests/support/hall/fake_account.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/hall/recording_hall_sink.h"

namespace test {

using Lines = std::vector<std::string>;

// Stands in for the main-server manager. The requests that tests look at become lines of text, the
// table requests do nothing, and starting, stopping and the handlers are passed on to a real
// manager inside.
class FakeRoomManager
    : public KOR::IEventProducerImpl<LxGame::IMainSvrProtocolManagerEvent, LxGame::IMainSvrProtocolManager> {
public:
    // In the order they were made, such as "connect" and then "route 7".
    Lines calls;

    bool Initialize() override { return m_real.Initialize(); }
    void Unitialize() override { m_real.Unitialize(); }
    void StartConnectToMainServer() override { calls.push_back("connect"); }
    void RequestBookRouter(uint32_t, uint16_t serverId) override {
        calls.push_back("route " + std::to_string(serverId));
    }
    void LeaveRoom(bool) override { calls.push_back("leave"); }
    void AutoSitDown() override { calls.push_back("sit"); }
    void RequestChangeTable() override {}
    void RequesetGameReady() override {}
    void LeaveTable(bool) override {}
    void OnStartGame() override {}
    void OnExitGame() override {}
    void EnterInterrupt() override {}
    void LeaveInterrupt() override {}
    bool IsReConnecting() const override { return false; }
    void DoSimulatorDisconnect() override {}
    LxGame::IRoomTypeAdapter* GetRoomTypeAdapter() override { return m_real.GetRoomTypeAdapter(); }
    LxGame::IProtocolHandler* GetMainServerProtocolHandler(LxGame::eumMAINSVRPROTOCOL kind) override {
        return m_real.GetMainServerProtocolHandler(kind);
    }

private:
    LxGame::CMainSvrProtocolManagerImp m_real;  // the table modules need its handlers to start
};

class CoreTest : public HallServicesTest {
protected:
    // Every text is its id and then its argument, so that a test can tell which one was shown.
    CoreTest() {
        // Builds the whole string table, with an argument placeholder for some ids. Id 26 becomes
        // "#26 $@1d$", so the shown text has the number after the id. It is in place before a test
        // can start the core.
        std::string table = "<NOX><String>";
        for (const int id : {22, 23, 29, 50, 52, 53}) table += Entry(id, "");
        for (const int id : {26, 27, 28, 30, 31}) table += Entry(id, " $@1d$");
        OverrideAsset("NSDKConfig/string.xml", table + "</String></NOX>");
    }
    // The core was given pointers to the timers, the account and the sink. It is released here
    // because the members are destroyed right after this body.
    ~CoreTest() override { LxGame::ReleaseNoxHall(); }

    // The fake must be in its slot before Initialize for the core to start with it. The sink is
    // attached afterwards, so it hears nothing of the start itself. After a release this may be
    // called again, and room then points to the new fake.
    void Start(int16_t gameId = 242) {
        room = new FakeRoomManager;  // released by the core
        ModuleSlot(LxGame::HallModule::MainSvrProtocolManager).instance = room;
        ASSERT_TRUE(Hall().Initialize(gameId, &timers));
        Hall().SetHallEvent(&sink);
        Hall().SetLumoSelfInfo(&account);
        Hall().SetPlatformName("Android");
    }

    static LxGame::CNoxHallImp& Hall() { return static_cast<LxGame::CNoxHallImp&>(*LxGame::GetNoxHallInstance()); }
    // Looked up at every call, so it still finds the right module after a restart.
    static LxGame::IMixDataManager& Data() { return *LxGame::FindHallModule<LxGame::IMixDataManager>(); }

    FakeTimerManager timers;
    FakeAccount account;
    RecordingHallSink sink;
    FakeRoomManager* room = nullptr;

private:
    static std::string Entry(int id, const std::string& argument) {
        return "<Text id='" + std::to_string(id) + "' str='#" + std::to_string(id) + argument + "'/>";
    }
};

}  // namespace test
