#include "hall/core/web/public_key_client.h"

#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"

DownloadPubKey::DownloadPubKey(DownloadPublicKeyObserver& observer)
    : m_observer(observer), m_key{LxGame::SaveFilePath("pubkey.key")} {}

// Without a save directory the key and its temporary file would go to the root of the file system. Nothing is done
// with the key once it is there, so it is not fetched at all.
bool DownloadPubKey::RequestPubKeyCgi() {
    if (!LxGame::HasSaveDirectory()) return false;
    const auto url = UrlOf("/safelogin/pubkey.key");
    return url && Download(*url, m_key.path);
}

void DownloadPubKey::OnHttpFinished(int) {
    unInitHttp();
    m_observer.NotifyPubKeyEvent(WebResult::Completed, 0, m_key);
}

void DownloadPubKey::OnHttpRequestFailed(int code) {
    m_observer.NotifyPubKeyEvent(WebResult::Failed, code, m_key);
}

void DownloadPubKey::OnDownloadProgress(uint32_t, uint32_t, int) {
    LxGame::GetNoxLoggerInstance()->OutputTraceLog("OnDownloadProgress");
}
