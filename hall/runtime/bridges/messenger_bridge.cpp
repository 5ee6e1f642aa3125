#include "hall/runtime/bridges/messenger_bridge.h"

#include "hall/runtime/bridges/host_instance.h"
#include "hall/runtime/system/singleton.h"
#include "platform/java/main_thread_queue.h"

namespace Postrel {
namespace {

// Never destroyed: Java threads and the main thread may still call the host while exit() runs on another thread.
LxGame::HostInstance& g_host = *new LxGame::HostInstance;

template <class... Args>
bool Ask(const char* method, const char* signature, const Args&... args) {
    return g_host.Get().Call<bool>(method, signature, args...).value_or(false);
}

struct Share {
    Share(ITKHelperConfigParser& parser, ShareKind kind)
        : title(parser.GetShareTitle(kind, 0)),
          description(parser.GetShareDescription(kind, 0)),
          url(parser.GetShareUrl(kind, 0)),
          picture(parser.GetSharePicture(kind, 0)) {}

    std::string title;
    std::string description;
    std::string url;
    std::string picture;
};

class TKHelperJNI final : public ITKHelper {
public:
    void RegisterConfigParser(ITKHelperConfigParser* parser) override { m_parser = parser; }
    ITKHelperConfigParser* GetConfigParser() override { return m_parser; }
    void InitTKContext() override {}
    void ShutdownTKContext() override {}
    void OnTKRequestShare() override {}

    bool IsSupportShareToFriends() override { return Ask("IsSupportShareToFriends", "()Z"); }
    bool IsTKInstalled() override { return Ask("IsTKInstalled", "()Z"); }
    int GetCurrentTalvikVersion() override { return g_host.Get().Call<int>("getTKAppSupportAPI", "()I").value_or(0); }
    void OpenTKDownloadPage() override { g_host.Get().Call("OpenTKAppInstallUrl", "()V"); }
    bool BackToTK() override { return Ask("LaunchTK", "()Z"); }

    bool ShareToChat() override {
        if (!m_parser) return false;
        const Share share(*m_parser, ShareKind::Chat);
        return g_host.Get().Call("ShareToChat",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                 share.title, share.description, share.url, share.picture);
    }

    bool ShareToChatForResponse() override {
        if (!m_parser) return false;
        const Share share(*m_parser, ShareKind::Chat);
        return Ask("ShareToChatForResponse", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z", share.title,
                   share.description, share.url);
    }

    bool ShareToFriends() override {
        if (!m_parser) return false;
        const Share share(*m_parser, ShareKind::Friends);
        return Ask("ShareToFriends", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
                   share.title, share.description, share.url, share.picture);
    }

private:
    ITKHelperConfigParser* m_parser = nullptr;
};

}  // namespace

void ReleaseTKHelperJni() {
    g_host.Release();
}

}  // namespace Postrel

extern "C" {

Postrel::ITKHelper* GetTKHelperIns() {
    return &LxGame::Singleton<Postrel::TKHelperJNI>::Get();
}

void ReleaseTKHelperIns() {
    LxGame::Singleton<Postrel::TKHelperJNI>::Release();
}

JNIEXPORT void JNICALL Java_com_vistro_TKHelper_TKHelper_nativeInit(JNIEnv*, jclass type) {
    jni::Guard([&] { Postrel::g_host.Bind(type, "()Lcom/vistro/TKHelper/TKHelper;"); });
}

JNIEXPORT void JNICALL Java_com_vistro_TKHelper_TKHelper_nativeOnTKRequestShowContent(JNIEnv*, jclass) {
    jni::Guard([] { platform::PostToMainThread([] { GetTKHelperIns()->OnTKRequestShare(); }); });
}

}  // extern "C"
