// The threads on which every outcome of a business is handled, away from the network, timer and manager threads.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "service/transport/threads/thread_base.h"
#include "service/transport/threads/thread_sync.h"

class CNotifyThreadItem {
public:
    virtual void OnNotify() = 0;
    virtual ~CNotifyThreadItem() = default;
};

// Runs its items in order of arrival. Once stopped, it keeps them without running them.
class CNotifyThread : public VThread::CThreadBase {
public:
    ~CNotifyThread() override { Stop(); }

    void AddNotifyItem(std::unique_ptr<CNotifyThreadItem> item);
    // Both answer the item that left the queue, or null.
    std::unique_ptr<CNotifyThreadItem> RemoveNotifyItem(const CNotifyThreadItem* item);
    std::unique_ptr<CNotifyThreadItem> PopupNotifyItem();
    size_t GetItemSize() const;
    bool IsItemsEmpty() const { return GetItemSize() == 0; }

    // Runs items until the queue is empty.
    void OnNotifyItems();
    void OnThreadProc() override;

private:
    mutable VThread::CThreadSync m_queueLock;
    std::deque<std::unique_ptr<CNotifyThreadItem>> m_items;
};

class CNotifyThreadManager {
public:
    explicit CNotifyThreadManager(size_t count) : m_threads(count) {}

    // The first of those with the fewest queued items; null when there are no threads.
    CNotifyThread* GetIdleThread();
    void AddNotifyItem(std::unique_ptr<CNotifyThreadItem> item);
    void StopAllThread();

private:
    std::vector<CNotifyThread> m_threads;
};
