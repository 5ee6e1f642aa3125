// Runs a proxy handler without a link: keeps what it sends and feeds it answers.
#pragma once

#include "common/byte_writer.h"
#include "hall/api/nox_hall.h"
#include "hall/core/config/login_info.h"
#include "hall/transport/packet/base_protocol_handler.h"
#include "tests/support/hall/fake_account.h"
#include "tests/support/hall/hall_services.h"

namespace test {

using common::Bytes;
using Out = common::ByteWriter;

// Writes the length as 16 bits before the text, so "ann" becomes 0, 3, 'a', 'n', 'n'. The writer
// is returned, which lets calls be nested or continued.
inline Out& PutText(Out& out, std::string_view text) {
    return out.U16(text.size()).Text(text);
}

// Builds both the expected requests and the answers fed to handlers. The length field counts its
// own two bytes, so a four-byte body is announced as 6, and the whole header takes 16 bytes.
inline Bytes Request(int command, int service, const Out& body, int sequence = 1, int type = 0, int target = -1) {
    Out message;
    message.I16(command).I16(type).U32(sequence).U8(0).U8(service).I16(-1).I16(target);
    return message.U16(body.Size() + 2).Put(body.View()).ToBytes();
}

class HandlerTest : public HallServicesTest, private LxGame::IBaseProtocolHandler {
protected:
    static constexpr uint32_t kUin = FakeAccount::kUin;
    static constexpr int kClientType = 64;

    HandlerTest() {
        m_login.SetLumoSelfInfo(&m_account);
        // Handlers find the login through this global slot, so it is set before a test creates
        // one.
        ModuleSlot(LxGame::HallModule::LoginInfo).instance = &m_login;
        LxGame::GetNoxHallInstance()->SetGameID(242);
    }

    ~HandlerTest() override {
        LxGame::ReleaseNoxHall();
        // Cleared after the hall is released, so the slot does not keep pointing at a destroyed
        // member.
        ModuleSlot(LxGame::HallModule::LoginInfo).instance = nullptr;
    }

    void Attach(LxGame::IProtocolHandler& handler, KOR::IEvent* listener = nullptr) {
        handler.SetBaseProtocolHandler(this);
        if (listener) handler.AddEventHandler(listener, nullptr);
    }

    static void Answer(LxGame::IProtocolHandler& handler, int command, const Out& body) {
        const Bytes message = Request(command, 0, body);
        // A command the handler does not claim ends the call here, before anything is delivered.
        ASSERT_TRUE(handler.IsInCommandScope(message));
        handler.ReceivePackage(message);
    }

    std::vector<Bytes> sent;

private:
    void SendPackage(std::span<const uint8_t> body, uint32_t flags, bool addSignature,
                     const LxGame::MonitorItem&) override {
        // Checked for every request a handler sends; the body is stored as the handler wrote it,
        // even if a check fails.
        EXPECT_EQ(flags, LxGame::kSendEnciphered);
        EXPECT_TRUE(addSignature);
        sent.emplace_back(body.begin(), body.end());
    }
    void AddEventHandler(KOR::IEvent*, void*) override {}
    void RemoveEventHandler(KOR::IEvent*) override {}
    void ChangeEventHandlerParam(void*, void*) override {}
    bool Initialize(LxGame::INetManager*) override { return true; }
    void Unitialize() override {}
    int ConnectToServer(uint32_t, std::span<const uint16_t>) override { return 0; }
    void Disconnect() override {}
    void RegisterProtocolHandler(LxGame::IProtocolHandler*) override {}
    void UnregisterProtocolHandler(LxGame::IProtocolHandler*) override {}
    void SetProtocolHeadField(int16_t) override {}
    void DoSimulatorDisconnect() override {}
    bool IsBaseProtocolValid() const override { return true; }
    uint16_t GetConnectPort() const override { return 0; }

    // Declared before m_login, which points to it, and so destroyed after it.
    FakeAccount m_account;
    LxGame::CLumoLoginInfoImp m_login;
};

}  // namespace test
