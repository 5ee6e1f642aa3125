#include "hall/runtime/login/engine/zep_errors.h"

#include <algorithm>

#include "common/gbk.h"
#include "common/strings.h"

namespace ornith {
namespace {

constexpr int kPasswordNeededAgain = 229;
constexpr int kTicketsRejected[] = {-10005, -10004, -10003, -10001, kPasswordNeededAgain};

constexpr std::pair<int, const char*> kWordedResults[] = {
    {0, "成功"},
    {101, "需要验证码"},
    {203, "密码错误"},
    {206, "验证码错误"},
    {kPasswordNeededAgain, "为了您的帐号安全,请点击确定后重新输入密码进行登录!"},
};

// The server's other results. The player can do nothing about them but quote the number.
constexpr int kNumberedResults[] = {10,  18,  19,  20,  21,  32,  33,  37,  39,  40,  41,  42,  43,  44,  96,
                                    98,  102, 103, 104, 105, 112, 201, 202, 204, 205, 207, 208, 210, 221, 222,
                                    223, 224, 225, 226, 227, 228, 230, 231, 232, 233, 234, 235, 253, 254, 255};

std::string KnownText(int result) {
    for (const auto& [code, text] : kWordedResults) {
        if (code == result) return text;
    }
    if (std::ranges::count(kNumberedResults, result) == 0) return {};
    return common::Format("%s(错误码%d)", kLoginFailedText, result);
}

}  // namespace

bool IsA2InvalidError(int result) {
    return std::ranges::count(kTicketsRejected, result) > 0;
}

std::string ErrorText(int result) {
    const std::string text = KnownText(result);
    return text.empty() ? kLoginFailedText : text;
}

std::string GetZepTipsFromErr(int result) {
    return common::gbk::FromUtf8(KnownText(IsA2InvalidError(result) ? kPasswordNeededAgain : result));
}

std::string ShowZepError(int result, const std::string& message) {
    return message.empty() ? GetZepTipsFromErr(result) : common::gbk::FromUtf8(message);
}

}  // namespace ornith
