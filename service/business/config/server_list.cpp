#include "service/business/config/server_list.h"

#include "common/numbers.h"
#include "service/transport/config/config.h"
#include "service/transport/global_data.h"

namespace Business {
namespace {

constexpr const char* kListTimeKey = "__loginSdk_ssotime";
constexpr const char* kCommandAttribute = "iCmdType";
constexpr int32_t kServerListCommand = 16;
constexpr int32_t kListFollows = 1;
constexpr int32_t kOnWifi = 100;
constexpr int32_t kOnMobile = 1;
constexpr int8_t kHttp = 0;
constexpr const char* kWifiCarriers = "00000";
constexpr const char* kMobileCarriers = "11111";

MConfig::CConfig& Config() {
    return *MConfig::CConfig::getConfigInstance();
}

// A separator in a host would add fields or whole endpoints to the stored list.
bool CanBeStored(const std::string& host) {
    return host.find_first_of({' ', MNetwork::kEndpointSeparator}) == std::string::npos;
}

}  // namespace

bool CBusinessGetServerList::BeforeStartKel(kel::UniPacket& packet) {
    const CGlobalData& device = *CGlobalData::getInstance();
    packet.requestId = 0;
    packet.servantName = "KLumo.ConfigService.ConfigServantObj";
    packet.functionName = "ClientReq";
    packet.put(kCommandAttribute, kServerListCommand);
    PutRecord(packet, KLumoConfig::GetServerListReq{
                          .accounts = {GetUin().text},
                          .listTime = common::LeadingNumber<int>(Config().getConfig(kListTimeKey)),
                          .imsi = device.getImsi(),
                          .networkKind = device.isWifi() ? kOnWifi : kOnMobile,
                      });
    return true;
}

bool CBusinessGetServerList::OnReceivedKel(const kel::UniPacket& reply) {
    int32_t command = 0;
    reply.get(kCommandAttribute, command);
    const auto received = GetRecord<KLumoConfig::GetServerListResV2>(reply);
    if (command != kServerListCommand || received.result != kListFollows) return true;

    m_endpoints.clear();
    std::string storedText;
    const bool onWifi = CGlobalData::getInstance()->isWifi();
    for (const bool forWifi : {onWifi, !onWifi}) {
        AddSererList(forWifi ? received.wifiServers : received.mobileServers, storedText, forWifi);
    }
    if (m_endpoints.empty()) return true;

    OnBusinessSuccess(&m_endpoints);
    Config().setConfig(kListTimeKey, std::to_string(received.listTime));
    Config().setConfig(MNetwork::kSsoListKey, storedText);
    return true;
}

void CBusinessGetServerList::AddSererList(const std::vector<KLumoConfig::ServerListInfo>& servers,
                                          std::string& storedText, bool forWifi) {
    for (const KLumoConfig::ServerListInfo& server : servers) {
        if (!CanBeStored(server.host)) continue;
        m_endpoints.push_back({
            .protocol = server.protocol == kHttp ? MNetwork::kHttpProtocol : MNetwork::kSocketProtocol,
            .host = server.host,
            .port = server.port,
            .carrierCodes = forWifi ? kWifiCarriers : kMobileCarriers,
            .secondFlag = static_cast<uint8_t>(server.flag),
        });
        storedText += m_endpoints.back().toString() + MNetwork::kEndpointSeparator;
    }
}

}  // namespace Business
