// A real net manager in the module table, with a logged-in account, stepped timers and a listening peer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "hall/api/lumo_login_info.h"
#include "hall/transport/net/net_manager_imp.h"
#include "tests/support/clocks/fake_timer_manager.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/hex.h"
#include "tests/support/net/loopback_peer.h"

namespace test {

using Events = std::vector<std::string>;

class StoredLogin : public KOR::IEventProducerImpl<LxGame::ILumoLoginInfoEvent, LxGame::ILumoLoginInfo> {
public:
    bool Initialize() override { return true; }
    void Unitialize() override {}
    void SetLumoSelfInfo(LxGame::ILumoSelfInfo*) override {}
    uint32_t GetUIN() const override { return m_uin; }
    void SetUIN(uint32_t uin) override { m_uin = uin; }
    common::Bytes GetSignature() const override { return m_signature; }
    void SetSignature(common::ByteView signature) override { m_signature.assign(signature.begin(), signature.end()); }
    SessionKey GetCryptKey() const override { return m_key; }
    void SetCryptKey(const SessionKey& key) override { m_key = key; }
    uint32_t GetAppID() const override { return 0; }
    void SetLumoBaseInfo(const LxGame::_tagLumoBaseInfo&) override {}
    char GetGender() const override { return 0; }
    uint8_t GetAge() const override { return 0; }
    int16_t GetLumoFaceID() const override { return 0; }
    uint8_t GetNickLen() const override { return 0; }
    const char* GetNickName() const override { return ""; }
    void OnLoginSuccess() override { FireEvent(&LxGame::ILumoLoginInfoEvent::OnAuthSuccess); }
    void OnRefreshOptionalData() override { FireEvent(&LxGame::ILumoLoginInfoEvent::OnRefreshOptionalDat); }

private:
    uint32_t m_uin = 0x01020304;
    common::Bytes m_signature{0xAA, 0xBB, 0xCC};
    SessionKey m_key{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
};

class TransportTest : public HallServicesTest {
protected:
    static constexpr int16_t kGameId = 242;

    TransportTest();
    ~TransportTest() override;

    // Pumps the net manager until the condition holds. False after five seconds.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);
    // A few passes, for what must not happen.
    void Pump();
    // The next whole frame that the peer has been sent.
    std::string ReceiveFrame();
    std::string Decipher(std::string_view cipher) const;

    FakeTimerManager timers;
    StoredLogin login;
    LxGame::CNetManagerImp net;
    LoopbackPeer peer;
};

}  // namespace test
