#include "service/business/manager/notify_thread.h"

#include <algorithm>
#include <mutex>

void CNotifyThread::AddNotifyItem(std::unique_ptr<CNotifyThreadItem> item) {
    if (!item) return;
    const std::lock_guard lock(m_queueLock);
    m_items.push_back(std::move(item));
    Start();
}

std::unique_ptr<CNotifyThreadItem> CNotifyThread::RemoveNotifyItem(const CNotifyThreadItem* item) {
    const std::lock_guard lock(m_queueLock);
    const auto found = std::ranges::find(m_items, item, &std::unique_ptr<CNotifyThreadItem>::get);
    if (found == m_items.end()) return nullptr;
    std::unique_ptr<CNotifyThreadItem> removed = std::move(*found);
    m_items.erase(found);
    return removed;
}

std::unique_ptr<CNotifyThreadItem> CNotifyThread::PopupNotifyItem() {
    const std::lock_guard lock(m_queueLock);
    return m_items.empty() ? nullptr : RemoveNotifyItem(m_items.front().get());
}

size_t CNotifyThread::GetItemSize() const {
    const std::lock_guard lock(m_queueLock);
    return m_items.size();
}

void CNotifyThread::OnThreadProc() {
    OnNotifyItems();
    const std::lock_guard lock(m_queueLock);
    if (m_items.empty()) Pause();
}

void CNotifyThread::OnNotifyItems() {
    while (const std::unique_ptr<CNotifyThreadItem> item = PopupNotifyItem()) item->OnNotify();
}

CNotifyThread* CNotifyThreadManager::GetIdleThread() {
    const auto idlest = std::ranges::min_element(m_threads, {}, &CNotifyThread::GetItemSize);
    return idlest == m_threads.end() ? nullptr : &*idlest;
}

void CNotifyThreadManager::AddNotifyItem(std::unique_ptr<CNotifyThreadItem> item) {
    if (CNotifyThread* thread = GetIdleThread()) thread->AddNotifyItem(std::move(item));
}

void CNotifyThreadManager::StopAllThread() {
    for (CNotifyThread& thread : m_threads) thread.Stop();
}
