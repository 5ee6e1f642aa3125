#include "hall/core/web/token_client.h"

#include "hall/api/nox_logger.h"
#include "hall/core/web/json_reply.h"

using namespace LxGame;

bool DownloadTKAccessToken::AccessToken(const std::string& appid, const std::string& code,
                                        const std::string& grantType) {
    return IsFormValue(appid) && IsFormValue(code) && IsFormValue(grantType) &&
           AccessToken("joyalddztype=0&getparastart&simple_get_token=1&appid=" + appid + "&code=" + code +
                       "&grant_type=" + grantType + "&getparaend");
}

bool DownloadTKAccessToken::RefreshToken(const std::string& appid, const std::string& grantType,
                                         const std::string& refreshToken) {
    return IsFormValue(appid) && IsFormValue(grantType) && IsFormValue(refreshToken) &&
           RefreshToken("joyalddztype=3&getparastart&simple_get_token=1&appid=" + appid + "&grant_type=" + grantType +
                        "&refresh_token=" + refreshToken + "&getparaend");
}

bool DownloadTKAccessToken::AccessToken(const std::string& body) {
    return Request("AccessToken", "/cgi-bin/CommonMobileCGI/Common_Talvik_TransferHttpReq", body);
}

bool DownloadTKAccessToken::RefreshToken(const std::string& body) {
    return Request("RefreshToken", "/cgi-bin/CommonMobileCGI/Common_TransferHttpReqForRefrshAccessToken", body);
}

bool DownloadTKAccessToken::Request(const char* operation, std::string_view path, const std::string& body) {
    const auto url = UrlOf(path);
    if (!url) return false;
    GetNoxLoggerInstance()->OutputErrLog("DownloadTKAccessToken::%s CGIRequest url=%s", operation, url->c_str());
    return Post(*url, body);
}

void DownloadTKAccessToken::OnReply(const std::string& text) {
    GetNoxLoggerInstance()->OutputErrLog("DownloadTKAccessToken::OnHttpReceive length=%zu", text.size());
    m_response = {};
    const std::optional<const Json::Value> reply = ParseJsonObject(text);
    if (!reply) return;
    // An error code that cannot be read must not pass for 0, which is success.
    if (!ReadMember(*reply, "errcode", m_response.errcode) && !(*reply)["errcode"].isNull()) return;

    ReadMember(*reply, "access_token", m_response.access_token);
    ReadMember(*reply, "expires_in", m_response.expires_in);
    ReadMember(*reply, "refresh_token", m_response.refresh_token);
    ReadMember(*reply, "openid", m_response.openid);
    ReadMember(*reply, "scope", m_response.scope);
    ReadMember(*reply, "errmsg", m_response.errmsg);
    m_observer.NotifyEvent(WebResult::Completed, 0, m_response);
}
