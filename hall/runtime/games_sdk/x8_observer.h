// Takes the games SDK's results on any thread and delivers them again on the main thread, through one-shot timers.
// Of each kind only the latest result waits. Everything else is for the main thread; the timer proxy must outlive it.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "hall/api/modules/timer_manager_proxy.h"
#include "platform/games_sdk/platform_observer.h"

class X8Observer final : public UxPlatformObserver, public LxGame::TEventImpl<LxGame::ITimerManagerProxyEvent> {
public:
    X8Observer();
    ~X8Observer() override;

    // Observers are borrowed. The login observer hears logins and wake-ups before the viewers, and no shares.
    void SetLoginObserver(UxPlatformObserver* observer) { m_loginObserver = observer; }
    // Whether the list changed.
    bool AddViewer(UxPlatformObserver* viewer);
    bool RemoveViewer(UxPlatformObserver* viewer);

    void OnLoginNotify(const LoginRet& result) override { Keep(m_login, result); }
    void OnShareNotify(const ShareRet& result) override { Keep(m_share, result); }
    void OnWakeupNotify(const WakeupRet& result) override { Keep(m_wakeup, result); }
    void OnTimer(uint32_t id) override;

private:
    template <class Result>
    struct Mailbox {
        const uint32_t timerId;
        std::optional<Result> waiting;  // under m_mutex
    };

    template <class Result>
    void Keep(Mailbox<Result>& mailbox, const Result& result) {
        const std::lock_guard lock(m_mutex);
        mailbox.waiting = result;
        ArmOnMainThread(mailbox.timerId);
    }
    void ArmOnMainThread(uint32_t timerId);
    template <class Result>
    void Deliver(Mailbox<Result>& mailbox, void (UxPlatformObserver::*notify)(const Result&),
                 UxPlatformObserver* first);
    bool IsViewer(UxPlatformObserver* observer) const;

    LxGame::ITimerManagerProxy* m_timers = nullptr;
    UxPlatformObserver* m_loginObserver = nullptr;
    std::vector<UxPlatformObserver*> m_viewers;

    std::mutex m_mutex;
    Mailbox<LoginRet> m_login{110001};
    Mailbox<ShareRet> m_share{110002};
    Mailbox<WakeupRet> m_wakeup{110003};
    // Lets work in the main thread's queue see that the relay has gone.
    const std::shared_ptr<void> m_alive = std::make_shared<bool>();
};
