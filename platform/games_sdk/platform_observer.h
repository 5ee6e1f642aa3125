// What a mobile games SDK tells the application: the results of a login, a share and a wake-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/bytes.h"

namespace games_sdk {

// A result's flag; any other value is a failure.
inline constexpr int32_t kSuccess = 0;
inline constexpr int32_t kNeedVerifyCode = 12289;

enum class Platform : int32_t { None = 0, Talvik = 1, Account = 3, OtherAccount = 4 };

enum class TokenType : int32_t {
    TalvikAccessCode = 4,
    TalvikRefreshToken = 5,
    Signature = 6,   // hexadecimal text
    SessionKey = 7,  // hexadecimal text
};

struct Token {
    TokenType type{};
    std::string value;
    int64_t expiration = 0;
};

}  // namespace games_sdk

struct LoginRet {
    int32_t flag = games_sdk::kSuccess;
    std::string description;
    games_sdk::Platform platform{};
    uint32_t uin = 0;
    std::vector<games_sdk::Token> tokens;
    common::Bytes verifyPicture;  // with kNeedVerifyCode
};

struct ShareRet {
    int32_t flag = games_sdk::kSuccess;
    std::string description;
    games_sdk::Platform platform{};
};

struct WakeupRet {
    int32_t flag = games_sdk::kSuccess;
    std::string description;
    games_sdk::Platform platform{};
};

// The SDK may call on any thread. A record is valid only during the call.
class UxPlatformObserver {
public:
    virtual ~UxPlatformObserver() = default;

    virtual void OnLoginNotify(const LoginRet& result) = 0;
    virtual void OnShareNotify(const ShareRet& result) = 0;
    virtual void OnWakeupNotify(const WakeupRet& result) = 0;
};
