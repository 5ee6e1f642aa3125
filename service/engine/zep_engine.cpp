// The engine's life, its list of access servers and its traffic counts.
#include "service/engine/zep_engine.h"

#include "common/settings.h"
#include "service/transport/config/config.h"
#include "service/transport/network/traffic_counters.h"
#include "service/transport/threads/host_time.h"
#include "service/transport/zep_utility.h"

using MNetwork::CTrafficCounters;
using MNetwork::EndpointKey;
using MNetwork::EndpointList;

namespace {

constexpr int64_t kServerListLifeSeconds = 12 * 60 * 60;

// The hosts and ports of these five are settings.
EndpointList DefaultEndpoints() {
    constexpr std::pair<const char*, uint8_t> kCarriersAndFirstFlag[] = {
        {"46000_46002", 0}, {"46003", 0}, {"46001", 0}, {"00000", 0}, {"00001", 1}};

    const common::Settings& settings = common::GetSettings();
    const size_t count =
        std::min({std::size(kCarriersAndFirstFlag), settings.accessHosts.size(), settings.accessPorts.size()});
    EndpointList endpoints;
    for (size_t i = 0; i < count; ++i) {
        endpoints.push_back({.host = settings.accessHosts[i],
                             .port = settings.accessPorts[i],
                             .carrierCodes = kCarriersAndFirstFlag[i].first,
                             .firstFlag = kCarriersAndFirstFlag[i].second,
                             .secondFlag = 1});
    }
    return endpoints;
}

}  // namespace

CZepEngine::CZepEngine(std::string name, MNetwork::ISocket* socket) : m_name(std::move(name)), m_network(socket) {
    m_manager.SetNetwork(&m_network);
    m_manager.SetDataManager(&m_store);
}

CZepEngine::~CZepEngine() {
    StopAllThread();
}

void CZepEngine::StopAllThread() {
    m_network.Stop();
    m_manager.StopAllThread();
}

void CZepEngine::Initialize(int32_t appId, const std::string& deviceId, const std::string& imsi,
                            const std::string& saveRootPath) {
    m_manager.SetSsoSystemInfo({.appId = appId, .deviceId = deviceId});
    LoadStores(deviceId, saveRootPath);
    CGlobalData::getInstance()->setImei(deviceId);
    CGlobalData::getInstance()->setImsi(imsi);
    LoadEndpoints();
    CheckSso();
}

void CZepEngine::LoadStores(const std::string& deviceId, const std::string& saveRootPath) {
    MConfig::CConfig& config = *MConfig::CConfig::getConfigInstance();
    config.setSaveRootPath(saveRootPath);
    config.setImei(deviceId);
    config.loadConfig();

    CTrafficCounters::Instance().loadDataCount();
    m_store.LoadConfig();
    m_manager.LoadSsoKeyInfo(m_store.GetAuthMap());
}

void CZepEngine::LoadEndpoints() {
    EndpointList stored;
    for (const std::string& text :
         ZepUtility::SplitFilled(GetConfig(MNetwork::kSsoListKey), MNetwork::kEndpointSeparator)) {
        stored.push_back(EndpointKey::fromString(text));
    }
    const std::lock_guard lock(m_endpointLock);
    m_endpoints = DefaultEndpoints();
    SetSso(stored);
}

bool CZepEngine::SetSso(const EndpointList& endpoints) {
    const std::lock_guard lock(m_endpointLock);
    ptrdiff_t added = 0;
    for (const EndpointKey& endpoint : endpoints) {
        if (endpoint.protocol != MNetwork::kSocketProtocol) continue;
        const auto known = std::ranges::find(m_endpoints, endpoint);
        if (known != m_endpoints.end()) {
            *known = endpoint;
        } else {
            m_endpoints.insert(m_endpoints.begin() + added++, endpoint);
        }
    }
    return m_network.UpdateSso(m_endpoints);
}

bool CZepEngine::SetTestSso(const EndpointList& endpoints) {
    {
        const std::lock_guard lock(m_endpointLock);
        if (endpoints.empty()) return m_network.UpdateSso(m_endpoints);
        m_endpoints = endpoints;
        m_network.UpdateSso(m_endpoints);
    }
    return m_network.Close();
}

void CZepEngine::DoCheck() {
    // In this order, so that a check on another thread cannot look like a clock that went back.
    const int64_t lastCheck = m_lastCheckTime;
    const int64_t age = MTime::CTime::GetCurTime() - lastCheck;
    if (age > kServerListLifeSeconds || age < 0) CheckSso();
}

void CZepEngine::GetCurrentDataCount(bool second, std::vector<int64_t>& counts) {
    using enum CTrafficCounters::Counter;
    constexpr std::array kFirst{kDaySentMobile, kDaySentWifi, kMonthSentMobile, kMonthReceivedMobile};
    constexpr std::array kSecond{kDayReceivedMobile, kDayReceivedWifi, kMonthSentWifi, kMonthReceivedWifi};

    const CTrafficCounters::Counts current = CTrafficCounters::Instance().Current();
    for (const CTrafficCounters::Counter counter : second ? kSecond : kFirst) counts.push_back(current[counter]);
}

void CZepEngine::ResetDataCount(bool all) {
    CTrafficCounters::Instance().Reset(all);
}
