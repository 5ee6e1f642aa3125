// The manager's life, its containers and what it knows of accounts. Its threads' work is in business_traffic.cpp.
#include "service/business/manager/business_manager.h"

#include <algorithm>

#include "service/business/manager/notify_items.h"

namespace Business {
namespace {

constexpr uint64_t kExpiryCheckMs = 1000;

}  // namespace

CBusinessManager::CBusinessManager() {
    m_expiryTimer.StartTimer(kExpiryCheckMs, true, [this] { OnTimerProc(); });
}

CBusinessManager::CBusinessManager(MNetwork::CNetworkBase* network) {
    SetNetwork(network);
}

CBusinessManager::~CBusinessManager() {
    if (MNetwork::CNetworkBase* network = m_network) network->RemoveObserver(this);
    StopAllThread();
}

void CBusinessManager::StopAllThread() {
    Stop();
    m_expiryTimer.StopAllThread();
    m_notifyThreads.StopAllThread();
}

void CBusinessManager::OnThreadExit() {
    ClearBusinesses();
    ClearToDeleteQueue();
}

void CBusinessManager::SetNetwork(MNetwork::CNetworkBase* network) {
    m_network = network;
    if (network) network->AddObserver(this);
}

void CBusinessManager::SetSsoSystemInfo(const _tagSYSTEM_INFO& info) {
    const std::lock_guard lock(m_keyInfoLock);
    m_data.SetSystemInfo(info);
}

_tagSYSTEM_INFO CBusinessManager::GetSsoSystemInfo() const {
    const std::lock_guard lock(m_keyInfoLock);
    return m_data.GetSystemInfo();
}

void CBusinessManager::LoadSsoKeyInfo(const std::map<std::string, _tagAUTH_DATA>& accounts) {
    const std::lock_guard lock(m_keyInfoLock);
    for (const auto& [key, authData] : accounts) m_data.AddKeyInfo(authData.account, authData.KeyInfo());
}

void CBusinessManager::AddSsoKeyInfo(const std::string& account, const _tagKeyInfo& keyInfo) {
    const std::lock_guard lock(m_keyInfoLock);
    m_data.AddKeyInfo(account, keyInfo);
}

_tagKeyInfo CBusinessManager::KeyInfoOf(const std::string& account) const {
    const std::lock_guard lock(m_keyInfoLock);
    _tagKeyInfo keyInfo;
    m_data.GetKeyInfo(account, keyInfo);
    return keyInfo;
}

void CBusinessManager::SetGrayUinCheck(const std::string& account, GRAY_UIN_CHECK_TYPE state) {
    const std::lock_guard lock(m_grayLock);
    m_grayStates[account] = state;
}

GRAY_UIN_CHECK_TYPE CBusinessManager::GetGrayUinCheck(const std::string& account) const {
    const std::lock_guard lock(m_grayLock);
    const auto found = m_grayStates.find(account);
    return found == m_grayStates.end() ? GRAY_UIN_CHECK_TYPE::None : found->second;
}

void CBusinessManager::AddBusiness(BusinessPtr business) {
    const std::lock_guard lock(m_waitingLock);
    if (!business || std::ranges::find(m_waiting, business) != m_waiting.end()) return;
    m_waiting.push_back(std::move(business));
    CheckThreadStatus();
}

BusinessPtr CBusinessManager::PopupFirstWaitingBusiness() {
    const std::lock_guard lock(m_waitingLock);
    if (m_waiting.empty()) return nullptr;
    BusinessPtr first = std::move(m_waiting.front());
    m_waiting.pop_front();
    return first;
}

bool CBusinessManager::IsWaitingBusinessesEmpty() const {
    const std::lock_guard lock(m_waitingLock);
    return m_waiting.empty();
}

void CBusinessManager::MoveToRunningQueue(BusinessPtr business) {
    if (!business) return;
    const std::lock_guard lock(m_runningLock);
    m_running[business->GetSeq()] = business;
}

bool CBusinessManager::IsRunning(const CBusinessBase& business) const {
    const std::lock_guard lock(m_runningLock);
    return m_running.contains(business.GetSeq());
}

BusinessPtr CBusinessManager::PopupRunningBusiness(int32_t seq) {
    const std::lock_guard lock(m_runningLock);
    auto entry = m_running.extract(seq);
    return entry ? std::move(entry.mapped()) : nullptr;
}

BusinessPtr CBusinessManager::PopupRunningBusiness() {
    const std::lock_guard lock(m_runningLock);
    return m_running.empty() ? nullptr : PopupRunningBusiness(m_running.begin()->first);
}

void CBusinessManager::CancelBusiness(int32_t seq) {
    const BusinessPtr business = PopupRunningBusiness(seq);
    if (!business) return;
    business->Stop();
    DelBusiness(business);
}

void CBusinessManager::MoveToDeleteQueue(BusinessPtr business, int32_t code) {
    if (!business) return;
    business->SetError(code);
    const std::lock_guard lock(m_toDeleteLock);
    m_toDelete[business->GetSeq()] = {business, code};
    CheckThreadStatus();
}

bool CBusinessManager::IsToDeleteQueueEmpty() const {
    const std::lock_guard lock(m_toDeleteLock);
    return m_toDelete.empty();
}

void CBusinessManager::ClearToDeleteQueue() {
    const std::lock_guard lock(m_toDeleteLock);
    for (auto& [seq, failure] : m_toDelete) NotifyAsync(std::move(failure.business), failure.code);
    m_toDelete.clear();
}

void CBusinessManager::NotifyAsync(BusinessPtr business, int32_t code, std::optional<std::string> text) {
    if (!business) return;
    business->SetError(code);
    m_notifyThreads.AddNotifyItem(
        std::make_unique<CBusinessErrorNotifyItem>(std::move(business), code, std::move(text), this));
}

void CBusinessManager::ClearBusinesses() {
    while (const BusinessPtr business = PopupRunningBusiness()) DelBusiness(business);
    while (const BusinessPtr business = PopupFirstWaitingBusiness()) DelBusiness(business);
}

void CBusinessManager::DelBusiness(BusinessPtr business, bool withChain) {
    if (!business) return;
    if (withChain) business->ReleaseChain();
    business->SetNext(nullptr);
}

}  // namespace Business
