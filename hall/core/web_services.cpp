// The hall core's side of the web services: safe login, messenger-app tokens and profiles, and the monitor's start.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "common/bytes.h"
#include "common/clock.h"
#include "common/strings.h"
#include "hall/api/lumo_login_info.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/nox_hall_imp.h"
#include "hall/runtime/text/gbk_helper.h"
#include "hall/transport/monitor/monitor_service.h"

namespace LxGame {
namespace {

// In seconds. The game is told that a token ends early, so that it is refreshed in time.
constexpr int kTokenMargin = 200;
constexpr int kRefreshTokenLifetime = 8 * 24 * 60 * 60;

constexpr uint8_t kMale = 1;
constexpr int kTestReportIntervalMs = 1000;

std::string TextOf(const char* text) {
    return text ? text : "";
}

template <class Client, class... Args>
Client& OnFirstUse(std::optional<Client>& client, Args&&... args) {
    return client ? *client : client.emplace(std::forward<Args>(args)...);
}

template <size_t Size>
std::string DeviceText(void (ISystemAPI::*question)(char*, unsigned)) {
    char text[Size] = {};
    (SystemAPI().*question)(text, Size);
    return text;
}

std::string Describe(WebResult result, int code, const _TKBatchDownloadUserInfoResponse& response) {
    std::string text = common::Format(
        "[eventID = %d] | [code = %d] | [errcode = %d] | [errmsg = %s] | [TKUserInfo.size = %zu] |\n",
        static_cast<int>(result), code, response.errcode, response.errmsg.c_str(), response.profiles.size());
    const auto add = [&](const std::string& name, const std::string& value) {
        text += " [TKUserInfo." + name + ":" + value + "]\n";
    };
    for (const _TKUserInfo& profile : response.profiles) {
        add("openid", profile.openid);
        add("authorize", std::to_string(profile.authorize));
        add("nickname", profile.nickname);
        add("sex", std::to_string(profile.sex));
        add("province", profile.province);
        add("city", profile.city);
        add("picture", profile.picture);
    }
    return text;
}

}  // namespace

void CNoxHallImp::ReleaseWebClients() {
    m_safeLoginClient.reset();
    m_tokenClient.reset();
    m_profileClient.reset();
    m_publicKeyClient.reset();
}

void CNoxHallImp::RequestSafeLoginCgi(const char* a1, const char* a2, const char* a3) {
    const auto onAnswer = [this](const std::string& answer) { OnHttpReceive(answer); };
    OnFirstUse(m_safeLoginClient, onAnswer).Request(a1, a2, a3, GetClientType());
}

void CNoxHallImp::OnHttpReceive(const std::string& safeLoginAnswer) {
    GetNoxLoggerInstance()->OutputTraceLog("The safe-login answer has arrived");  // its text may hold the session key
    m_RspAccountFromCgi.Read(safeLoginAnswer);
    const int result = m_RspAccountFromCgi.result;
    SafeLoginClient::EndMeasurement(safeLoginAnswer.size(), result);

    const char* text = m_RspAccountFromCgi.resultText.c_str();
    GetNoxLoggerInstance()->OutputTraceLog("m_RspAccountFromCgi.resul:%d:resultstr:%s myuin:%u", result, text,
                                           m_RspAccountFromCgi.ownUin);
    if (result == 0) {
        OnAuthSuccess(false);
    } else {
        GetNoxLoggerInstance()->OutputTraceLog("noxhall get skey failed result=%d,resultstr=%s", result, text);
        OnAuthFailure(false);
    }
    Tell(&Sink::OnGetSTResultFromCGI, result);
}

std::string CNoxHallImp::GetBase64SKey() const {
    return m_loginFromMessenger ? m_RspAccountFromCgi.base64Key : std::string();
}

void CNoxHallImp::SetTKOpenID(const char* openId) {
    m_RspAccountFromCgi.openId = TextOf(openId);
}

void CNoxHallImp::SetTKAccessToken(const char* accessToken) {
    m_RspAccountFromCgi.accessToken = TextOf(accessToken);
}

void CNoxHallImp::AccessTKToken(const char* appId, const char* code) {
    OnFirstUse(m_tokenClient, *this).AccessToken(TextOf(appId), TextOf(code), "authorization_code");
}

void CNoxHallImp::AccessTKToken(const char* body) {
    OnFirstUse(m_tokenClient, *this).AccessToken(TextOf(body));
}

void CNoxHallImp::RefreshTKToken(const char* appId, const char* refreshToken) {
    OnFirstUse(m_tokenClient, *this).RefreshToken(TextOf(appId), "refresh_token", TextOf(refreshToken));
}

void CNoxHallImp::RefreshTKToken(const char* body) {
    OnFirstUse(m_tokenClient, *this).RefreshToken(TextOf(body));
}

void CNoxHallImp::NotifyEvent(WebResult result, int code, const _DownloadTKAccessTokenResponse& response) {
    if (!m_sink) return GetNoxLoggerInstance()->OutputTraceLog("NotifyEvent callback is null");
    GetNoxLoggerInstance()->OutputTraceLog("NotifyEvent code=%d errcode=%d errmsg=%s expires_in=%d openid=%s scope=%s",
                                           code, response.errcode, response.errmsg.c_str(), response.expires_in,
                                           response.openid.c_str(), response.scope.c_str());
    if (result != WebResult::Completed) return;
    if (response.errcode == 0) return AcceptToken(response);
    m_sink->OnGetAccessToken(response.errcode, m_RspAccountFromCgi.openId.c_str(), nullptr, 0, nullptr, 0);
}

void CNoxHallImp::AcceptToken(const _DownloadTKAccessTokenResponse& token) {
    const int lifetime = std::max(token.expires_in, std::numeric_limits<int>::min() + kTokenMargin) - kTokenMargin;
    m_sink->OnGetAccessToken(0, token.openid.c_str(), token.access_token.c_str(), lifetime, token.refresh_token.c_str(),
                             kRefreshTokenLifetime);
    m_RspAccountFromCgi.openId = token.openid;
    m_RspAccountFromCgi.accessToken = token.access_token;
    OnFirstUse(m_profileClient, *this).CGIRequest({token.openid}, token.access_token);
    OnFirstUse(m_publicKeyClient, *this).RequestPubKeyCgi();
    GetNoxLoggerInstance()->OutputTraceLog("CNoxHallImp::NotifyEvent RequestPubKeyCgi");
}

void CNoxHallImp::NotifyEvent(WebResult result, int code, const _TKBatchDownloadUserInfoResponse& response) {
    GetNoxLoggerInstance()->OutputTraceLog("%s : %s", "NotifyEvent", Describe(result, code, response).c_str());
    if (code == kNoProfileList) {
        GetNoxLoggerInstance()->OutputTraceLog("TKBatchDownloadUserInfoResponse code = 1  msg : %s",
                                               response.errmsg.c_str());
    } else if (!response.profiles.empty()) {
        AcceptProfile(response.profiles.front());
    }
}

void CNoxHallImp::AcceptProfile(const _TKUserInfo& profile) {
    const std::string nick = GBK_HELPER::UTF_8ToGB2312(profile.nickname.c_str());
    _RspAccountFromCgi& account = m_RspAccountFromCgi;
    common::SetFieldText(account.nick, nick);
    account.nickLength = static_cast<uint8_t>(common::FieldText(account.nick).size());
    account.gender = static_cast<uint8_t>(profile.sex) == kMale ? kMale : 0;

    const _tagLumoBaseInfo info{.gender = static_cast<char>(account.gender),
                                .nick = nick.substr(0, kMaxLumoNickLength)};
    m_modules.Call(&ILumoLoginInfo::SetLumoBaseInfo, info);
}

void CNoxHallImp::InitZRTStatisticReport(bool test, int appId, const char* prefix) {
    if (!prefix) return;
    const std::string version = DeviceText<32>(&ISystemAPI::GetGameVersion);
    Monitor::CMonitorConfig config(appId, prefix + version, prefix + version, version);
    config.device = DeviceText<64>(&ISystemAPI::GetDeviceName);
    config.deviceInfo = config.device + "_" + DeviceText<64>(&ISystemAPI::GetSystemVersion);
    if (test) {
        config.test = true;
        config.countLimit = 1;
        config.reportInterval = kTestReportIntervalMs;
    }
    Monitor::GetMonitorServiceInstance()->Startup(config);
}

std::string CNoxHallImp::GenRandomString() {
    constexpr std::string_view kAlphabet = "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    static_assert(kAlphabet.size() == 64);
    constexpr size_t kLength = 16;

    srand48(common::UnixSeconds());
    std::string text(kLength, '\0');
    for (char& character : text) character = kAlphabet[lrand48() % kAlphabet.size()];
    return text;
}

}  // namespace LxGame
