// The businesses that take, by service command, the packets for which no running business waits.
#pragma once

#include <map>

#include "service/business/business_base.h"

namespace Business {

class CPushCenter {
public:
    // Replaces an earlier business of the same command.
    void AddBusiness(BusinessPtr business);
    BusinessPtr GetBusiness(const std::string& serviceCmd);
    void RemoveBusiness(const std::string& serviceCmd);
    void RemoveBusiness(const CBusinessBase& business) { RemoveBusiness(business.GetServiceCmd()); }
    void ClearBusinesses();

    // Hands the packet to its business on the caller's thread. False when it has none.
    bool OnReceivedData(const CSSOData& packet);

private:
    VThread::CThreadSync m_lock;
    std::map<std::string, BusinessPtr> m_businesses;
};

}  // namespace Business
