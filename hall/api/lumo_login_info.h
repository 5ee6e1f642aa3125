// Hall module 1: who is logged in. The account itself lives in the login strategy's account view; the messenger
// base info is kept here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "hall/api/nox_object.h"

namespace LxGame {

class ILumoSelfInfo;

inline constexpr std::size_t kMaxLumoNickLength = 43;

struct _tagLumoBaseInfo {
    uint32_t uin = 0;
    char gender = 0;
    uint8_t age = 0;
    int16_t faceId = 0;
    std::string nick;  // GBK
};

// Both events mean: read the account number, the signature and the session key again.
class ILumoLoginInfoEvent : public KOR::IEvent {
public:
    virtual void OnAuthSuccess() = 0;
    virtual void OnRefreshOptionalDat() = 0;
};

class ILumoLoginInfo : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::LoginInfo;
    using SessionKey = std::array<uint8_t, 16>;

    // Borrowed; null keeps the earlier view. Without a view the account reads as zero and cannot be written.
    virtual void SetLumoSelfInfo(ILumoSelfInfo* account) = 0;
    virtual uint32_t GetUIN() const = 0;
    virtual void SetUIN(uint32_t uin) = 0;
    virtual std::vector<uint8_t> GetSignature() const = 0;
    virtual void SetSignature(std::span<const uint8_t> signature) = 0;
    virtual SessionKey GetCryptKey() const = 0;
    virtual void SetCryptKey(const SessionKey& key) = 0;
    virtual uint32_t GetAppID() const = 0;

    virtual void SetLumoBaseInfo(const _tagLumoBaseInfo& info) = 0;
    virtual char GetGender() const = 0;
    virtual uint8_t GetAge() const = 0;
    virtual int16_t GetLumoFaceID() const = 0;
    virtual uint8_t GetNickLen() const = 0;  // at most kMaxLumoNickLength
    virtual const char* GetNickName() const = 0;

    virtual void OnLoginSuccess() = 0;         // fires OnAuthSuccess
    virtual void OnRefreshOptionalData() = 0;  // fires OnRefreshOptionalDat
};

// The account number of the player who is logged in, or 0.
inline uint32_t LoggedInUin() {
    const auto* login = FindHallModule<ILumoLoginInfo>();
    return login ? login->GetUIN() : 0;
}

}  // namespace LxGame
