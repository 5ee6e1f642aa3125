#include "service/transport/network/network_base.h"

namespace MNetwork {

std::atomic<bool> g_bMsgConnectEnd = false;

void CNetworkBase::AddObserver(INetworkObserver* observer) {
    m_observers.Add(observer);
}

void CNetworkBase::RemoveObserver(INetworkObserver* observer) {
    m_observers.Remove(observer);
}

void CNetworkBase::NotifyObservers(const _tagNetworkInfo& info) {
    for (INetworkObserver* observer : m_observers.Snapshot()) observer->OnReceivedData(info);
}

}  // namespace MNetwork
