// The results of a login through the service engine, and what the player is told about them.
#pragma once

#include <string>

namespace ornith {

inline constexpr const char* kLoginFailedText = "登录失败";
inline constexpr const char* kLoginTimedOutText = "登录超时";

// Whether the server has rejected the account's stored tickets.
bool IsA2InvalidError(int result);

// UTF-8; kLoginFailedText for a result that is not known.
std::string ErrorText(int result);
// GBK; empty for a result that is not known. All rejections of the tickets share one text.
std::string GetZepTipsFromErr(int result);
// GBK: the server's own UTF-8 message, or the tip for the result when it sent none.
std::string ShowZepError(int result, const std::string& message);

}  // namespace ornith
