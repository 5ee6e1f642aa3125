#include "hall/runtime/games_sdk/x8_observer.h"

#include <algorithm>
#include <utility>

#include "hall/api/modules/game_application.h"
#include "platform/java/main_thread_queue.h"

namespace {

constexpr uint32_t kDelayMs = 1;

}  // namespace

X8Observer::X8Observer() {
    if (LxGame::QueryInterface(m_timers)) m_timers->Subscribe<ITimerManagerProxyEvent>(this);
}

X8Observer::~X8Observer() {
    if (!m_timers) return;
    for (const uint32_t id : {m_login.timerId, m_share.timerId, m_wakeup.timerId}) m_timers->DeleteTimer(id);
    m_timers->Unsubscribe<ITimerManagerProxyEvent>(this);
}

bool X8Observer::AddViewer(UxPlatformObserver* viewer) {
    if (!viewer || IsViewer(viewer)) return false;
    m_viewers.push_back(viewer);
    return true;
}

bool X8Observer::RemoveViewer(UxPlatformObserver* viewer) {
    return std::erase(m_viewers, viewer) > 0;
}

bool X8Observer::IsViewer(UxPlatformObserver* observer) const {
    return std::ranges::find(m_viewers, observer) != m_viewers.end();
}

void X8Observer::ArmOnMainThread(uint32_t timerId) {
    platform::PostToMainThread([this, timerId, alive = std::weak_ptr(m_alive)] {
        if (!alive.expired() && m_timers) m_timers->AddTimer(timerId, kDelayMs);
    });
}

template <class Result>
void X8Observer::Deliver(Mailbox<Result>& mailbox, void (UxPlatformObserver::*notify)(const Result&),
                         UxPlatformObserver* first) {
    if (m_timers) m_timers->DeleteTimer(mailbox.timerId);
    std::unique_lock lock(m_mutex);
    const std::optional<Result> result = std::exchange(mailbox.waiting, std::nullopt);
    lock.unlock();
    if (!result) return;

    if (first) (first->*notify)(*result);
    // A viewer may add and remove viewers while it is called.
    for (UxPlatformObserver* viewer : std::vector(m_viewers)) {
        if (IsViewer(viewer)) (viewer->*notify)(*result);
    }
}

// The proxy's other timers, the hall's pump among them, come here too and must be left running.
void X8Observer::OnTimer(uint32_t id) {
    if (id == m_login.timerId) Deliver(m_login, &UxPlatformObserver::OnLoginNotify, m_loginObserver);
    if (id == m_share.timerId) Deliver(m_share, &UxPlatformObserver::OnShareNotify, nullptr);
    if (id == m_wakeup.timerId) Deliver(m_wakeup, &UxPlatformObserver::OnWakeupNotify, m_loginObserver);
}
