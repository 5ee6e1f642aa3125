// Downloads the safe login's public key into the save directory.
#pragma once

#include "hall/core/web/web_client.h"

struct _DownloadPublicKey {
    std::string path;
};

class DownloadPublicKeyObserver {
public:
    virtual void NotifyPubKeyEvent(WebResult result, int code, const _DownloadPublicKey& key) = 0;

protected:
    // Protected, so the client, which only borrows its observer, cannot delete it through this
    // interface.
    ~DownloadPublicKeyObserver() = default;
};

class DownloadPubKey final : public WebClient {
public:
    explicit DownloadPubKey(DownloadPublicKeyObserver& observer);

    bool RequestPubKeyCgi();

private:
    void OnHttpFinished(int tag) override;
    void OnHttpRequestFailed(int code) override;
    void OnDownloadProgress(uint32_t received, uint32_t total, int tag) override;

    DownloadPublicKeyObserver& m_observer;
    // Set at construction and passed along with a failure too, so a path in it does not prove that
    // the file exists.
    const _DownloadPublicKey m_key;
};
