// The process-wide account state: what the login strategies leave behind for the rest of the hall.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "hall/api/login/login_strategy.h"

namespace LxGame {

class CDUserAccountInfo {
public:
    static constexpr size_t kMaxSignatureSize = 256;
    static constexpr size_t kSessionKeySize = 16;

    // All zero at first; assign {} to start afresh.
    static CDUserAccountInfo* GetInstance();

    // Fills buf with letters and digits that cannot be mistaken for each other, and writes no terminator.
    static char* RandStr(char* buf, int len);
    // Knows lower-case digits only; any other character gives 0.
    static int HexCharToInt(char c);
    void GetIPAddress() {}

    // Each cuts its value to the field and zeroes the rest.
    void SetSignature(std::span<const uint8_t> signature);
    void SetSessionKey(std::span<const uint8_t> key);
    // Keeps the choices of the login form and the digest of its password.
    void SetLoginForm(uint32_t uin, const char* password, uint32_t flags);

    uint32_t m_Uin = 0;
    std::array<uint8_t, 16> m_passwordDigest{};  // MD5
    uint8_t m_rememberPassword = 0;              // kLoginRememberPassword or 0
    uint8_t m_autoLogin = 0;                     // kLoginAutomatically or 0
    uint8_t m_passwordTyped = 0;                 // kLoginPasswordTyped or 0
    int32_t m_encryptKeyLength = 0;              // as the game gave it: may be more than the field holds
    std::array<char, 127> m_encryptKey{};
    int32_t m_signatureLength = 0;
    std::array<uint8_t, kMaxSignatureSize> m_signature{};
    std::array<uint8_t, kSessionKeySize> m_sessionKey{};
    int32_t m_appId = 0;
    VerifyCodeData m_verifyCode;
};

}  // namespace LxGame
