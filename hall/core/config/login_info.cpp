#include "hall/core/config/login_info.h"

#include "hall/api/login/login_strategy.h"

namespace LxGame {

bool CLumoLoginInfoImp::Initialize() {
    auto* proxy = FindHallModule<IGameHallProtocolManager>();
    if (proxy) proxy->AddListener<IGameHallProtocolManagerEvent>(this);
    return proxy != nullptr;
}

void CLumoLoginInfoImp::Unitialize() {
    if (auto* proxy = FindHallModule<IGameHallProtocolManager>()) {
        proxy->RemoveListener<IGameHallProtocolManagerEvent>(this);
    }
}

void CLumoLoginInfoImp::SetLumoSelfInfo(ILumoSelfInfo* account) {
    if (account) m_account = account;
}

uint32_t CLumoLoginInfoImp::GetUIN() const {
    return m_account ? m_account->GetUIN() : 0;
}

void CLumoLoginInfoImp::SetUIN(uint32_t uin) {
    if (m_account) m_account->SetUIN(uin);
}

std::vector<uint8_t> CLumoLoginInfoImp::GetSignature() const {
    if (!m_account) return {};
    const int length = std::max(m_account->GetSignature(nullptr, 0), 0);
    std::vector<uint8_t> signature(length);
    m_account->GetSignature(signature.data(), length);
    return signature;
}

void CLumoLoginInfoImp::SetSignature(std::span<const uint8_t> signature) {
    if (m_account) m_account->SetSignature(signature.data(), static_cast<int>(signature.size()));
}

ILumoLoginInfo::SessionKey CLumoLoginInfoImp::GetCryptKey() const {
    SessionKey key{};
    if (m_account) m_account->GetCryptKey(key.data(), static_cast<int>(key.size()));
    return key;
}

void CLumoLoginInfoImp::SetCryptKey(const SessionKey& key) {
    if (m_account) m_account->SetCryptKey(key.data(), static_cast<int>(key.size()));
}

uint32_t CLumoLoginInfoImp::GetAppID() const {
    return m_account ? m_account->GetAppID() : 0;
}

void CLumoLoginInfoImp::SetLumoBaseInfo(const _tagLumoBaseInfo& info) {
    m_baseInfo = info;
    // A zero ends the text but not its length, which the room server is told: the rest is filled with zeros.
    m_baseInfo.nick = info.nick.substr(0, info.nick.find('\0'));
    m_baseInfo.nick.resize(std::min(info.nick.size(), kMaxLumoNickLength), '\0');
}

void CLumoLoginInfoImp::OnResponseLumoBaseInfo(int result, const _tagLumoBaseInfo& info) {
    if (result == 0) SetLumoBaseInfo(info);
}

}  // namespace LxGame
