/*
 * Asks a web service for the profiles of several open ids in one request and hands the outcome to
 * the observer. CGIRequest wraps the token and a JSON list of the ids in a form body and posts it;
 * OnReply later turns the answer into a response structure and notifies once, whatever the answer
 * holds.
 */
#include "hall/core/web/profile_client.h"

#include "hall/api/nox_logger.h"
#include "hall/core/web/json_reply.h"

using namespace LxGame;

namespace {

std::string OpenIdList(const std::vector<std::string>& openids) {
    Json::Value root;
    // A reference into `root`, so the ids appended below land in the document that is returned.
    Json::Value& list = root["openidlist"] = Json::arrayValue;
    for (const std::string& openid : openids) {
        GetNoxLoggerInstance()->OutputTraceLog("TKBatchDownloadUserInfo openid[%d] = %s", static_cast<int>(list.size()),
                                               openid.c_str());
        list.append(Json::objectValue)["openid"] = openid;
    }
    return root.toStyledString();
}

_TKUserInfo ReadProfile(const Json::Value& entry) {
    _TKUserInfo profile;
    ReadMember(entry, "openid", profile.openid);
    ReadMember(entry, "authorize", profile.authorize);
    ReadMember(entry, "nickname", profile.nickname);
    ReadMember(entry, "sex", profile.sex);
    ReadMember(entry, "province", profile.province);
    ReadMember(entry, "city", profile.city);
    ReadMember(entry, "picture", profile.picture);
    return profile;
}

}  // namespace

bool TKBatchDownloadUserInfo::CGIRequest(const std::vector<std::string>& openids, const std::string& accessToken) {
    const auto url = UrlOf("/cgi-bin/TalvikJoyalVAD/TransferHttpReq");
    // The token goes into the body as it is, so it is checked before anything is sent.
    if (!url || !IsFormValue(accessToken)) return false;
    const std::string body = "joyalddztype=1&getparastart&access_token=" + accessToken + "&getparaend&postparastart&" +
                             OpenIdList(openids) + "&postparaend";
    GetNoxLoggerInstance()->OutputTraceLog("TKBatchDownloadUserInfo::CGIRequest url=%s", url->c_str());
    return Post(*url, body);
}

void TKBatchDownloadUserInfo::OnReply(const std::string& text) {
    GetNoxLoggerInstance()->OutputTraceLog("%s :TKBatchDownloadUserInfo: %s", "OnHttpReceive", text.c_str());
    const std::optional<const Json::Value> reply = ParseJsonObject(text);
    if (!reply) return m_observer.NotifyEvent(WebResult::Failed, kNoProfileList, {});

    _TKBatchDownloadUserInfoResponse response;
    // The reply is const, so looking up an absent member yields a null value and adds nothing; the
    // isArray test then fails.
    const Json::Value& list = (*reply)["profilelist"];
    if (list.isArray()) {
        // An entry that is not an object still adds a profile, with default values, so the
        // profiles keep the positions of the list.
        for (const Json::Value& entry : list) response.profiles.push_back(ReadProfile(entry));
    } else {
        ReadMember(*reply, "errcode", response.errcode);
        ReadMember(*reply, "errmsg", response.errmsg);
    }
    // Completed with code 0 goes with any array, even an empty one; an error object gives
    // Completed with kNoProfileList and the service's own number in `errcode`.
    m_observer.NotifyEvent(WebResult::Completed, list.isArray() ? 0 : kNoProfileList, response);
}
