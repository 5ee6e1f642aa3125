// The safe-login request, timed by the round-trip monitor, and the record that its answers fill.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "hall/core/web/web_client.h"

namespace LxGame {

// What the web services have said about the account. An answer changes only the members that it holds.
struct _RspAccountFromCgi {
    static constexpr int kUnreadable = 1;  // the result of an answer that has none
    static constexpr uint8_t kUnknownGender = 255;

    int result = -1;                                              // 0 is success
    std::string resultText = "\xB2\xD9\xD7\xF7\xCA\xA7\xB0\xDC";  // "操作失败" in GBK
    uint32_t uin = 0;
    uint32_t ownUin = 0;
    std::string openId;
    std::string base64Key;
    uint8_t gender = kUnknownGender;
    uint8_t nickLength = 0;
    std::array<char, 40> nick{};  // GBK
    std::string accessToken;
};

class SafeLoginClient final : public WebClient {
public:
    // `onAnswer` runs once the answer is in `account`. A request that fails is not reported.
    SafeLoginClient(_RspAccountFromCgi& account, std::function<void()> onAnswer)
        : m_account(account), m_onAnswer(std::move(onAnswer)) {}

    bool Request(const char* a1, const char* a2, const char* a3, int clientType);

private:
    void OnReply(const std::string& text) override;

    _RspAccountFromCgi& m_account;
    std::function<void()> m_onAnswer;
};

}  // namespace LxGame
