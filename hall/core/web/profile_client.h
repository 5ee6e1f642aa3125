// Fetches the messenger-app profiles of a list of open ids.
#pragma once

#include <vector>

#include "hall/core/web/web_client.h"

// Texts are UTF-8.
struct _TKUserInfo {
    std::string openid;
    int authorize = 0;
    std::string nickname;
    int sex = 0;
    std::string province;
    std::string city;
    std::string picture;
};

struct _TKBatchDownloadUserInfoResponse {
    int errcode = 0;
    std::string errmsg;
    std::vector<_TKUserInfo> profiles;
};

// The code of a reply without a profile list: Completed when the service gave an error, Failed when it is not JSON.
inline constexpr int kNoProfileList = 1;

class TKBatchDownloadUserInfoObserver {
public:
    virtual void NotifyEvent(WebResult result, int code, const _TKBatchDownloadUserInfoResponse& response) = 0;

protected:
    ~TKBatchDownloadUserInfoObserver() = default;
};

class TKBatchDownloadUserInfo final : public WebClient {
public:
    explicit TKBatchDownloadUserInfo(TKBatchDownloadUserInfoObserver& observer) : m_observer(observer) {}

    // False when nothing was sent, as for a token that holds "&".
    bool CGIRequest(const std::vector<std::string>& openids, const std::string& accessToken);

private:
    void OnReply(const std::string& text) override;
    void OnHttpRequestFailed(int code) override { m_observer.NotifyEvent(WebResult::Failed, code, {}); }

    TKBatchDownloadUserInfoObserver& m_observer;
};
