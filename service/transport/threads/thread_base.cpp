#include "service/transport/threads/thread_base.h"

#include <utility>

#include "service/transport/threads/pc_utils.h"

namespace VThread {
namespace {

constexpr int kPauseStepMs = 100;

}  // namespace

CThreadBase::CThreadBase() {
    m_hasThread = CPCUtils::createNormalThread(&Entry, this, m_handle);
}

CThreadBase::~CThreadBase() {
    CThreadBase::Stop();
}

bool CThreadBase::Start() {
    Resume(false);

    std::unique_lock lock(m_lock);
    if (!std::exchange(m_started, true)) m_changed.notify_all();
    // The caller may look at the state next, and would take a thread that is slow to wake for one that failed.
    m_changed.wait(lock, [this] { return !m_hasThread || m_state != ThreadState::Created; });
    return true;
}

void CThreadBase::Stop() {
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
        m_changed.notify_all();
    }
    if (m_hasThread) std::call_once(m_joined, [this] { pthread_join(m_handle, nullptr); });
}

void CThreadBase::Pause() {
    m_paused = true;
}

void CThreadBase::Resume(bool yield) {
    m_paused = false;
    if (yield) Sleep(0);
}

bool CThreadBase::Sleep(int milliseconds) {
    std::unique_lock lock(m_lock);
    return !m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return IsStopping(); });
}

void* CThreadBase::Entry(void* self) {
    static_cast<CThreadBase*>(self)->Run();
    return nullptr;
}

void CThreadBase::Run() {
    WaitForStart();
    while (!m_stopping) {
        if (m_paused) {
            m_state = ThreadState::Paused;
            Sleep(kPauseStepMs);
        } else {
            m_state = ThreadState::Running;
            OnThreadProc();
        }
    }
    m_state = ThreadState::Ended;
    OnThreadExit();
}

void CThreadBase::WaitForStart() {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return m_started || m_stopping; });
    m_state = ThreadState::Running;
    m_changed.notify_all();
}

}  // namespace VThread
