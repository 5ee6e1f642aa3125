// Asks for the current access servers, reports them as an MNetwork::EndpointList and stores them for the next start.
// A reply without a usable list reports and changes nothing.
#pragma once

#include "service/business/config/config_messages.h"
#include "service/business/kel_business_base.h"

namespace Business {

class CBusinessGetServerList : public CKelBusinessBase {
public:
    explicit CBusinessGetServerList(const _tagLumoUin& account)
        : CKelBusinessBase(account, "ConfigService.ClientReq", SsoEncType::BuiltInKey) {}

    bool OnReceivedKel(const kel::UniPacket& reply) override;

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;

private:
    void AddSererList(const std::vector<KLumoConfig::ServerListInfo>& servers, std::string& storedText, bool forWifi);

    MNetwork::EndpointList m_endpoints;
};

}  // namespace Business
