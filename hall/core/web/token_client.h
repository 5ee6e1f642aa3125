// Exchanges the messenger app's login code for an access token, or refreshes one.
#pragma once

#include "hall/core/web/web_client.h"

struct _DownloadTKAccessTokenResponse {
    std::string access_token;
    int expires_in = 0;  // seconds
    std::string refresh_token;
    std::string openid;
    std::string scope;
    int errcode = 0;
    std::string errmsg;
};

class DownloadTKAccessTokenObserver {
public:
    // Not called for a reply that cannot be read. A failed request comes with the last response.
    virtual void NotifyEvent(WebResult result, int code, const _DownloadTKAccessTokenResponse& response) = 0;

protected:
    ~DownloadTKAccessTokenObserver() = default;
};

class DownloadTKAccessToken final : public WebClient {
public:
    explicit DownloadTKAccessToken(DownloadTKAccessTokenObserver& observer) : m_observer(observer) {}

    // False when nothing was sent, as for a value that holds "&".
    bool AccessToken(const std::string& appid, const std::string& code, const std::string& grantType);
    bool RefreshToken(const std::string& appid, const std::string& grantType, const std::string& refreshToken);
    // A ready body goes as it is.
    bool AccessToken(const std::string& body);
    bool RefreshToken(const std::string& body);

private:
    bool Request(const char* operation, std::string_view path, const std::string& body);
    void OnReply(const std::string& text) override;
    void OnHttpRequestFailed(int code) override { m_observer.NotifyEvent(WebResult::Failed, code, m_response); }

    DownloadTKAccessTokenObserver& m_observer;
    _DownloadTKAccessTokenResponse m_response;
};
