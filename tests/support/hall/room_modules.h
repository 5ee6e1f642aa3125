// The room and table modules, wired as in the hall, between a scripted link and a game that records what it is told.
#pragma once

#include <functional>
#include <utility>

#include "hall/api/hall_strings.h"
#include "hall/api/nox_hall.h"
#include "hall/core/config/login_info.h"
#include "hall/core/config/mix_data_manager_imp.h"
#include "hall/core/config/res_mgr.h"
#include "hall/core/room/events/room_event_dispatcher.h"
#include "hall/core/room/manager/main_svr_protocol_manager_imp.h"
#include "hall/core/table/chat/table_message_dispatcher.h"
#include "hall/core/table/game/game_message_dispatcher.h"
#include "hall/core/table/game/game_start_up_helper.h"
#include "hall/core/table/kick_player_adapter.h"
#include "hall/core/table/players/table_player_manager.h"
#include "hall/transport/net/net_manager_imp.h"
#include "tests/support/clocks/fake_timer_manager.h"
#include "tests/support/hall/fake_account.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/hall/recording_hall_sink.h"
#include "tests/support/hall/room_wire.h"

namespace test {

using Lines = std::vector<std::string>;
using Numbers = std::vector<int>;

class RecordingGame final : public LxGame::INoxGame {
public:
    Lines messages;
    Lines chat;
    std::vector<LxGame::tagCmdMessageToGame> blocks;
    std::function<void(LxGame::GameCommand)> onCommand;  // runs inside the delivery

    // The hall commands received since the last call.
    Numbers TakeCommands() {
        Numbers commands;
        for (const auto& block : std::exchange(blocks, {})) commands.push_back(static_cast<int>(block.command));
        return commands;
    }

    void OnGameMsg(long length, const unsigned char* message) override {
        messages.emplace_back(message, message + length);
    }
    void OnChatMsg(long length, const unsigned char* message) override { chat.emplace_back(message, message + length); }
    void OnOtherMsg(long command, long length, const unsigned char* data) override {
        common::ByteReader reader({data, static_cast<size_t>(length)});
        EXPECT_TRUE(reader.ReadRecord(blocks.emplace_back()));
        EXPECT_EQ(command, data[0]);
        if (onCommand) onCommand(static_cast<LxGame::GameCommand>(command));
    }
};

// Records the manager's events, and does for the room's modules what the hall core does on them.
class RoomOwner final : public IEventImpl<LxGame::IMainSvrProtocolManagerEvent> {
public:
    std::function<void(const std::string&)> onEvent;  // runs inside the event

    Lines Take() { return std::exchange(m_lines, {}); }

    void OnConnectMainSvrSuccess() override {
        Add("Connected");
        LxGame::FindHallModule<LxGame::IMainSvrProtocolManager>()->RequestBookRouter(LxGame::LoggedInUin(), 7);
    }
    void OnEnterRoomSuccess() override {
        Add("Entered");
        RoomEvents().ProcessEnterRoom();
    }
    void OnLeaveRoom() override {
        Add("LeftRoom");
        RoomEvents().ProcessLeaveRoom();
        LxGame::GetTablePlayerManager()->ClearAllPlayer(true);
    }
    void OnLeaveTable() override {
        Add("LeftTable");
        LxGame::GetTablePlayerManager()->ClearAllPlayer(false);
    }
    void OnConnectMainSvrFailed(int code) override { Add("ConnectFailed", code); }
    void OnConnectMainSvrDisconnect() override { Add("Disconnected"); }
    void OnEnterRoomFailed(const LxGame::tagResponseEnterRoomParam* answer) override {
        Add("EnterFailed", answer->result);
    }
    void OnRoomLocked(int16_t, int16_t, int16_t) override { Add("Locked"); }
    void OnSitDownSuccess() override { Add("Seated"); }
    void OnSitDownFailed(int code) override { Add("SitDownFailed", code); }
    void OnSitDownMatching() override { Add("Matching"); }
    void OnLoginMainSvrFailed(int code) override { Add("LoginFailed", code); }
    void OnSynRoomInfoFailed(int code) override { Add("SyncFailed", code); }
    void OnSynRoomInfoSuccess() override { Add("Synchronised"); }
    void OnReplayFailed(int code) override { Add("ReplayFailed", code); }
    void OnReplaySuccess() override { Add("Replayed"); }
    void OnRouteFailed(unsigned) override { Add("RouteFailed"); }
    void OnStartReconnect() override { Add("Reconnecting"); }
    void OnEndReconnect(unsigned long result) override {
        Add(result == kReconnected ? "Reconnected" : "NotReconnected");
    }

private:
    static LxGame::IRoomEventDispatcher& RoomEvents() {
        return *LxGame::FindHallModule<LxGame::IRoomEventDispatcher>();
    }
    void Add(const std::string& name) {
        m_lines.push_back(name);
        if (onEvent) onEvent(name);
    }
    void Add(const std::string& name, int code) { Add(name + " " + std::to_string(code)); }

    Lines m_lines;
};

// A server list of one server, or of none.
class OneServerData final : public LxGame::CMixDataManagerImp {
public:
    bool listed = true;
    int maxTries = 3;

    std::optional<LxGame::_tagServerNode2> GetSvrDetailBySvrID2(int16_t serverId) const override {
        if (!listed) return std::nullopt;
        return LxGame::_tagServerNode2{
            .serverId = serverId, .levelCount = 1, .entries = {{.address = {0x0100007F, {9}}}}};
    }
    int GetMaxRetryIPTimes() const override { return maxTries; }
};

class RoomModulesTest : public HallServicesTest {
protected:
    static constexpr uint32_t kOwnUin = FakeAccount::kUin;
    static constexpr int kOwnId = 21;
    static constexpr int kServer = 7;
    static constexpr int kSceneRoom = 92;
    static constexpr int kRealRoom = 5;
    static constexpr int kTable = 12;
    static constexpr int kOwnSeat = 2;
    static constexpr std::chrono::seconds kTimeOut{20};

    RoomModulesTest() {
        LxGame::g_pTimerManager = &timers;
        LxGame::GetNoxHallInstance()->SetHallEvent(&sink);
        Install(net, login, mixData, manager, players, gameMessages, proxy, startUp, notifications, roomEvents, strings,
                filters, tableMessages);
        for (LxGame::INoxObject* module : Initialised()) EXPECT_TRUE(module->Initialize());
        login.SetLumoSelfInfo(&account);
        mixData.SetServerID(kServer);
        mixData.SetSceneRoomID(kSceneRoom);
        proxy.SetIGamePtr(&game);
        manager.AddEventHandler(&owner, nullptr);
    }

    ~RoomModulesTest() override {
        LxGame::GetKickPlayerAdapterInstance()->Unitialize();
        for (LxGame::INoxObject* module : Initialised()) module->Unitialize();
        for (LxGame::ModuleInfo& slot : LxGame::g_pModuleInfo) slot.instance = nullptr;
        LxGame::ReleaseNoxHall();
        Monitor::ReleaseMonitorService();
        LxGame::g_pTimerManager = nullptr;
    }

    static WirePlayer Self() { return {.uin = kOwnUin, .playerId = kOwnId, .name = "me"}; }
    // Player n of the others has account 2000 + n and player id 30 + n.
    static WirePlayer Other(int n) { return {.uin = 2000u + n, .playerId = 30 + n}; }

    static std::string RoomInfo(const std::vector<WirePlayer>& listed, int result = 0) {
        Wire wire = Wire().Words(result).Raw(std::string(14, '\0')).Words(0, 0, listed.size());
        for (const WirePlayer& player : listed) wire.Raw(player.Str());
        return wire.Str();
    }

    static std::string SeatAnswer(int tableId = kTable) {
        Wire wire = Wire().Words(0, tableId).Bytes(kOwnSeat).Text("").Text("").Text("");
        return wire.Longs(0).Text("").Words(0).Text("").Text("").Words(0, kServer, kRealRoom).Str();
    }

    void Connect() {
        manager.StartConnectToMainServer();
        link->Accept();
    }
    void AnswerLogin() { link->Answer(100, Wire().Words(0, kOwnId).Longs(0).Words(0)); }
    void AnswerEnter(std::string_view guide = "49:1") {
        link->Answer(104, Wire().Words(0).Longs(0).Text(guide).Text(""));
    }

    void AnswerBurst(const WirePlayer& self = Self(), std::string_view guide = "49:1") {
        AnswerLogin();
        AnswerEnter(guide);
        link->Answer(156, RoomInfo({self}));
    }

    // These three end with nothing recorded.
    void EnterRoom(const WirePlayer& self = Self(), std::string_view guide = "49:1") {
        Connect();
        AnswerBurst(self, guide);
        Forget();
    }
    void TakeSeat(const WirePlayer& self = Self(), std::string_view guide = "49:1") {
        EnterRoom(self, guide);
        manager.AutoSitDown();
        link->Answer(111, SeatAnswer());
        Forget();
    }
    void SeatOther(const WirePlayer& player, int tableId = kTable) {
        RoomEvent(1, player.playerId, -1, {}, player.Str());
        RoomEvent(3, player.playerId, tableId);
        Forget();
    }

    void RoomEvent(int id, int playerId, int tableId = kTable, std::string_view other = {},
                   std::string_view data = {}) {
        link->Notify(
            125, Wire().Words(kRealRoom, 1).Raw(RoomEventHead(++sequence, id, playerId, tableId, 1, other)).Raw(data));
    }

    void Forget() {
        link->sent.clear();
        game.blocks.clear();
        owner.Take();
        sink.Take();
    }

    static std::string Shown(const std::string& text,
                             LxGame::eumCALLGAMEUICMD command = LxGame::eumCALLGAMEUICMD::Message) {
        EXPECT_FALSE(text.empty());
        return RecordingHallSink::UiLine(command, text);
    }

    FakeTimerManager timers;
    FakeAccount account;
    RecordingHallSink sink;
    RecordingGame game;
    RoomOwner owner;
    int sequence = 0;

    LxGame::CNetManagerImp net;
    LxGame::CLumoLoginInfoImp login;
    OneServerData mixData;
    FakeRoomLink* link = nullptr;  // the manager's
    LxGame::CMainSvrProtocolManagerImp manager{
        [this] { return std::unique_ptr<FakeRoomLink>(link = new FakeRoomLink); }};
    LxGame::CTablePlayerManagerImp players;
    LxGame::CGameMessageDispatcher gameMessages;
    LxGame::CGameProxyImp proxy;
    LxGame::CGameStartUpHelper startUp;
    LxGame::CServerNotificationDispatcherImp notifications;
    LxGame::CRoomEventDispatcherImp roomEvents;
    LxGame::CNoxResManagerImp strings;
    LxGame::CChatFilterCenterImpl filters;
    LxGame::CTableMessageDispatcher tableMessages;

private:
    static void Install(auto&... modules) { ((LxGame::ModuleSlot(modules.kModuleId).instance = &modules), ...); }

    std::vector<LxGame::INoxObject*> Initialised() {
        return {&manager, &gameMessages, &startUp, &notifications, &roomEvents, &strings, &filters, &tableMessages};
    }
};

}  // namespace test
