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

    void Read(const std::string& answer);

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
    using AnswerHandler = std::function<void(const std::string& answer)>;

    // A request that fails is not reported.
    explicit SafeLoginClient(AnswerHandler onAnswer) : m_onAnswer(std::move(onAnswer)) {}

    // Begins the measurement, which whoever reads the answer ends.
    bool Request(const char* a1, const char* a2, const char* a3, int clientType);
    static void EndMeasurement(size_t answerSize, int result);

private:
    void OnReply(const std::string& text) override { m_onAnswer(text); }

    AnswerHandler m_onAnswer;
};

}  // namespace LxGame
