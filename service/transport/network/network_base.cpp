#include "service/transport/network/network_base.h"

namespace MNetwork {

std::atomic<bool> g_bMsgConnectEnd = false;

void CNetworkBase::AddObserver(INetworkObserver* observer) {
    const std::lock_guard lock(m_observerLock);
    if (std::ranges::find(m_observers, observer) == m_observers.end()) m_observers.push_back(observer);
}

void CNetworkBase::RemoveObserver(INetworkObserver* observer) {
    const std::lock_guard lock(m_observerLock);
    std::erase(m_observers, observer);
}

void CNetworkBase::NotifyObservers(const _tagNetworkInfo& info) {
    std::unique_lock lock(m_observerLock);
    const std::vector<INetworkObserver*> observers = m_observers;
    lock.unlock();
    for (INetworkObserver* observer : observers) observer->OnReceivedData(info);
}

}  // namespace MNetwork
