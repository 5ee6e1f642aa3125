// The host's account and social SDK: its views, ranks and honours, and posts to the Quillet service. Until the Java
// class LxCidrel has called its nativeInit, every call is skipped and answers false. Main thread only.
#pragma once

#include <jni.h>

#include <cstdint>

namespace LxGame {

// The SDK's callbacks, handed over to the main thread. A failure text is UTF-8, or null.
class ILxCidrelEvent {
public:
    virtual void OnCidrelLogout() = 0;
    virtual void OnCidrelException() = 0;
    virtual void OnCidrelActivityWillAppear() = 0;
    virtual void OnCidrelActivityWillDisappear() = 0;
    virtual void OnQuillPostServiceSuccess() = 0;
    virtual void OnQuillPostServiceFailed(const char* text) = 0;
    virtual void OnRankServiceSuccess() = 0;
    virtual void OnRankServiceFailed(const char* text) = 0;
    virtual void OnHonorServiceSuccess() = 0;
    virtual void OnHonorServiceFailed(const char* text) = 0;
    virtual void OnMoreAppUpdated(bool updated) = 0;
    virtual void OnLoginTipPressed(int tip, uint32_t uin) = 0;

protected:
    ~ILxCidrelEvent() = default;
};

class ILxCidrel {
public:
    virtual ~ILxCidrel() = default;

    // Borrowed.
    virtual void SetEventHandler(ILxCidrelEvent* handler) = 0;
    virtual bool LaunchMainView(int option) = 0;
    virtual bool IsMainViewDisplaying() = 0;
    virtual void DismissMainView() = 0;
    virtual bool LaunchQuillpostView(jobject bitmap, const char* text) = 0;
    virtual bool LaunchQuillpostViewWithScreen(const char* text) = 0;
    virtual bool LaunchInviteView(int option) = 0;
    virtual bool LaunchHonorView(uint32_t uin) = 0;
    virtual bool LaunchMoreAppView(int option) = 0;
    virtual void UpdateRank(uint32_t uin, int board, int score) = 0;
    virtual void UpdateHonor(uint32_t uin, const int* values, int count) = 0;
    virtual void SetToken(void* token) = 0;
    virtual void SetInvitationSMS(const char* text) = 0;
    virtual void CheckMoreAppUpdated() = 0;
};

// Forgets the Java object, as before nativeInit.
void ReleaseLxCidrelJni();

}  // namespace LxGame

extern "C" {
LxGame::ILxCidrel* GetLxCDInstance();
void ReleaseLxCDuInstance();
}
