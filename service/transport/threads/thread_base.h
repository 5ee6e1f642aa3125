// A thread that calls OnThreadProc over and over between Start and Stop, unless it is paused.
#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace VThread {

enum class ThreadState { Created = 0, Running = 1, Paused = 2, Ended = 3 };

class IThreadBase {
public:
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume(bool yield) = 0;
    virtual bool Sleep(int milliseconds) = 0;
    virtual ThreadState GetState() const = 0;
    virtual void OnThreadProc() = 0;
    virtual void OnThreadExit() = 0;
    virtual void OnThreadPause() = 0;
    virtual void OnThreadResume() = 0;
    virtual void OnThreadError(int error) = 0;

protected:
    ~IThreadBase() = default;
};

// So that no work is stranded, a subclass tests for work and calls Pause under one lock, and whoever adds work under
// that lock then calls Start, whatever the state. A subclass calls Stop in its destructor.
class CThreadBase : public IThreadBase {
public:
    // The thread exists from here on, and waits for Start.
    CThreadBase();
    virtual ~CThreadBase();

    // Starts or resumes the thread, and may be called any number of times. It has no effect after Stop.
    bool Start() override;
    // Returns when the thread has run OnThreadExit and is gone. Not for the thread itself.
    void Stop() override;
    void Pause() override;
    // A paused thread goes on within 100 ms, and only then does its state change.
    void Resume(bool yield) override;
    // Stop cuts the sleep short, and the answer is then false.
    bool Sleep(int milliseconds) override;
    ThreadState GetState() const override { return m_state; }
    bool IsStopping() const { return m_stopping; }

    void OnThreadExit() override {}
    void OnThreadPause() override {}
    void OnThreadResume() override {}
    void OnThreadError(int) override {}

private:
    static void* Entry(void* self);
    void Run();
    void WaitForStart();

    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_started = false;
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_paused = false;
    std::atomic<ThreadState> m_state = ThreadState::Created;

    std::once_flag m_joined;
    pthread_t m_handle{};
    bool m_hasThread = false;
};

}  // namespace VThread
