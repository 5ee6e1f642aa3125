// Hall module 1. Forwards the account to the login strategy's view and keeps the base info that the proxy answers.
#pragma once

#include "hall/api/lumo_login_info.h"
#include "hall/core/proxy/game_hall_protocol_manager.h"

namespace LxGame {

class CLumoLoginInfoImp : public KOR::IEventProducerImpl<ILumoLoginInfoEvent, ILumoLoginInfo>,
                          public IEventImpl<IGameHallProtocolManagerEvent> {
public:
    bool Initialize() override;
    void Unitialize() override;

    void SetLumoSelfInfo(ILumoSelfInfo* account) override;
    uint32_t GetUIN() const override;
    void SetUIN(uint32_t uin) override;
    std::vector<uint8_t> GetSignature() const override;
    void SetSignature(std::span<const uint8_t> signature) override;
    SessionKey GetCryptKey() const override;
    void SetCryptKey(const SessionKey& key) override;
    uint32_t GetAppID() const override;

    void SetLumoBaseInfo(const _tagLumoBaseInfo& info) override;
    char GetGender() const override { return m_baseInfo.gender; }
    uint8_t GetAge() const override { return m_baseInfo.age; }
    int16_t GetLumoFaceID() const override { return m_baseInfo.faceId; }
    uint8_t GetNickLen() const override { return static_cast<uint8_t>(m_baseInfo.nick.size()); }
    const char* GetNickName() const override { return m_baseInfo.nick.c_str(); }

    void OnLoginSuccess() override { FireEvent(&ILumoLoginInfoEvent::OnAuthSuccess); }
    void OnRefreshOptionalData() override { FireEvent(&ILumoLoginInfoEvent::OnRefreshOptionalDat); }

    void OnResponseLumoBaseInfo(int result, const _tagLumoBaseInfo& info) override;

private:
    ILumoSelfInfo* m_account = nullptr;
    _tagLumoBaseInfo m_baseInfo;
};

}  // namespace LxGame
