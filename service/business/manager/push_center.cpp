#include "service/business/manager/push_center.h"

namespace Business {

void CPushCenter::AddBusiness(BusinessPtr business) {
    if (!business) return;
    const std::lock_guard lock(m_lock);
    m_businesses[business->GetServiceCmd()] = business;
}

BusinessPtr CPushCenter::GetBusiness(const std::string& serviceCmd) {
    const std::lock_guard lock(m_lock);
    const auto found = m_businesses.find(serviceCmd);
    return found == m_businesses.end() ? nullptr : found->second;
}

void CPushCenter::RemoveBusiness(const std::string& serviceCmd) {
    const std::lock_guard lock(m_lock);
    m_businesses.erase(serviceCmd);
}

void CPushCenter::ClearBusinesses() {
    const std::lock_guard lock(m_lock);
    m_businesses.clear();
}

bool CPushCenter::OnReceivedData(const CSSOData& packet) {
    const BusinessPtr business = GetBusiness(packet.inner.serviceCmd);
    if (!business) return false;
    const auto turn = business->TakeTurn();
    business->OnReceiveSsoData(packet);
    return true;
}

}  // namespace Business
