// The real game hub over the real channel, game process and user manager, with the test in the place of the hall core,
// the table server and the payment service. The screens, or a RecordingUI, are the test's to provide.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/hub/net_manager.h"
#include "hall/runtime/facade/sdk_hall.h"
#include "tests/support/files/local_settings.h"
#include "tests/support/game/game_modules.h"
#include "tests/support/hall/hall_services.h"

namespace test {

// A facade without a core. It notes the hub's requests; the test raises events through the core's callbacks.
class ScriptedHall : public LxGame::CSDKHall, private LxGame::INoxGameSite {
public:
    EventLog requests;
    Lines sent;  // see ScriptedHub::Sent
    LxGame::INoxGame* game = nullptr;
    char gender = 0;
    std::string nick;
    uint8_t nickLength = 0;

private:
    bool Initialize(int16_t gameId) override { return Note("Initialize", gameId); }
    void SetChannelID(int channel) override { Note("SetChannelID", channel); }
    void SetGameParam(uint32_t param) override { Note("SetGameParam", param); }
    void SetPlatformName(const char* name) override { Note(std::string("SetPlatformName ") + name); }
    void SetVistroCapability(int bits) override { Note("SetVistroCapability", bits); }
    void SetGamePtr(LxGame::INoxGame* exchange) override { game = exchange; }
    LxGame::INoxGameSite* GetGameSite() override { return this; }

    void Login(const char* account, const char*, uint32_t flags) override {
        Note(std::string("Login ") + account, flags);
    }
    bool EnterGame(uint32_t sceneId) override { return Note("EnterGame", sceneId); }
    bool QueryHallUserDetail(int kinds, uint32_t uin) override { return Note("Query", kinds, uin); }
    void ConnectToVarro(bool byDefaultAddress) override { Note("ConnectToVarro", byDefaultAddress); }
    void PauseEvent() override { sent.push_back("hold"); }
    void RestoreEvent() override { sent.push_back("replay"); }
    char GetLumoGender() const override { return gender; }
    const char* GetLumoNickName() const override { return nick.c_str(); }
    uint8_t GetLumoNickLen() const override { return nickLength; }

    int SendGameMsg(long length, const unsigned char* message) override;
    int SendChatMsg(long length, const unsigned char* message) override;
    int SendOtherMsg(long code, long length, const unsigned char* data) override;

    template <class... Numbers>
    bool Note(std::string name, Numbers... numbers) {
        requests.Note(std::move(name), numbers...);
        return true;
    }
};

class ScriptedAppay : public Appay {
public:
    void setObserver(AppayObserver* next) override { observer = next; }
    void RequestPayGoodsOrderUrl(const OrderRequest& order) override { orders.push_back(order); }
    void LaunchSaveGoodsView(const PaymentRequest& payment) override { payments.push_back(payment); }

    AppayObserver* observer = nullptr;
    std::vector<OrderRequest> orders;
    std::vector<PaymentRequest> payments;
};

// A message body, put together field by field in little-endian order.
class Body {
public:
    Body(std::initializer_list<int> bytes = {}) { Bytes(bytes); }

    Body& Bytes(std::initializer_list<int> bytes);
    Body& Int(int64_t value, size_t width = 4);
    Body& Zeros(size_t count) { return Text(std::string(count, '\0')); }
    Body& Text(std::string_view text);
    // Written as for test::Cards.
    Body& Cards(std::string_view faces);

    common::Bytes bytes;
};

// A game message as ScriptedHub::Sent gives it: the bytes of head and body in hexadecimal.
std::string Wire(int mainId, int subId, const Body& body = {});

class ScriptedHub {
public:
    static constexpr uint32_t UinAt(int chair) { return 20000u + static_cast<uint32_t>(chair); }

    ScriptedHub();
    ~ScriptedHub();

    // Seats four players, of whom those on even chairs are men, and forgets what that sent.
    void SeatPlayers(int localChair, LxGame::USER_STATUS localState = LxGame::USER_STATUS::Playing);
    // From the table server: a head with the right length, then the body.
    void Receive(int mainId, int subId, const Body& body = {});
    void Command(LxGame::GameCommand command, uint32_t value, common::ByteView data = {});
    // What went to the hall since the last call: game messages as Wire gives them, "chat <text>", "other <code>
    // <text>", and "hold" and "replay" for its events.
    Lines Sent() { return std::exchange(Hall().sent, {}); }

    ScriptedHall& Hall();
    KT4PDDZ_NAMESPACE::IGameLogic& Logic() { return *VADNetManager::sharedNetManager(); }
    KT4PDDZ_NAMESPACE::STRUCT_GAMESTATUS_CLIENT& Status() { return *Logic().GetGameInfoMgr()->GetGameStatusClient(); }
    KT4PDDZ_NAMESPACE::STRUCT_PLAYERINFO_CLIENT& Seat(uint8_t chair) {
        return *Logic().GetUserInfoMgr()->GetPlayerInfoByChair(chair);
    }

    HallServices services;
    LocalSettings settings;
    engine::Ref<ScriptedAppay> appay = new ScriptedAppay;
};

}  // namespace test
