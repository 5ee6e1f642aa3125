// The host's helper for the Talvik messenger app: whether it is there, and sharing through it. Until the Java class
// TKHelper has called its nativeInit, every call is skipped and answers false or 0. Main thread only.
#pragma once

#include <string>

namespace Postrel {

enum class ShareKind { Chat = 0, Friends = 1 };

// The source of a share's four texts, in UTF-8. The helper always asks for entry 0.
class ITKHelperConfigParser {
public:
    virtual ~ITKHelperConfigParser() = default;

    virtual std::string GetShareTitle(ShareKind kind, int entry) = 0;
    virtual std::string GetShareDescription(ShareKind kind, int entry) = 0;
    virtual std::string GetShareUrl(ShareKind kind, int entry) = 0;
    virtual std::string GetSharePicture(ShareKind kind, int entry) = 0;
};

class ITKHelper {
public:
    virtual ~ITKHelper() = default;

    // Borrowed. Without one nothing is shared.
    virtual void RegisterConfigParser(ITKHelperConfigParser* parser) = 0;
    virtual ITKHelperConfigParser* GetConfigParser() = 0;
    virtual void InitTKContext() = 0;
    virtual void ShutdownTKContext() = 0;
    virtual bool IsSupportShareToFriends() = 0;
    virtual bool IsTKInstalled() = 0;
    virtual int GetCurrentTalvikVersion() = 0;
    virtual void OpenTKDownloadPage() = 0;
    // True when the host was asked: it gives no answer to this one.
    virtual bool ShareToChat() = 0;
    virtual bool ShareToChatForResponse() = 0;
    virtual bool ShareToFriends() = 0;
    virtual void OnTKRequestShare() = 0;
    virtual bool BackToTK() = 0;
};

// Forgets the Java object, as before nativeInit.
void ReleaseTKHelperJni();

}  // namespace Postrel

extern "C" {
Postrel::ITKHelper* GetTKHelperIns();
void ReleaseTKHelperIns();
}
