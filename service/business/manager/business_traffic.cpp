// What the manager does on its own thread (sending), the network's (receiving) and the timer's (expiring).
#include "common/clock.h"
#include "service/business/manager/business_manager.h"
#include "service/business/manager/notify_items.h"

namespace Business {
namespace {

constexpr int kCycleMs = 5;
constexpr int kFirstSendDelayMs = 10;
constexpr int kMaxSends = 10;
constexpr std::chrono::milliseconds kResendDelay{5000};
constexpr int kResendPollMs = 20;
// More expiries than this without a word from the server mean that the connection is dead.
constexpr int kMaxExpiriesInSilence = 5;

}  // namespace

void CBusinessManager::OnThreadProc() {
    if (PauseWhenIdle()) return;
    Sleep(kCycleMs);
    ClearToDeleteQueue();
    SendBusinesses();
}

bool CBusinessManager::PauseWhenIdle() {
    const std::lock_guard waitingLock(m_waitingLock);
    const std::lock_guard toDeleteLock(m_toDeleteLock);
    if (!m_waiting.empty() || !m_toDelete.empty()) return false;
    Pause();
    return true;
}

void CBusinessManager::SendBusinesses() {
    MNetwork::CNetworkBase* network = m_network;
    const BusinessPtr business = network ? PopupFirstWaitingBusiness() : nullptr;
    if (!business) return;

    const auto turn = business->TakeTurn();
    business->SetSsoInfoExt(KeyInfoOf(business->GetUin().text), GetSsoSystemInfo());
    business->SetNetworkSender(network);
    // Before it is sent, so that a quick reply finds it.
    MoveToRunningQueue(business);
    Sleep(kFirstSendDelayMs);
    SendUntilTaken(business);
}

// Only a short send is tried again. After any other failure the business waits in the running map until it expires.
void CBusinessManager::SendUntilTaken(const BusinessPtr& business) {
    while (!IsStopping() && IsRunning(*business) && business->TestLife()) {
        if (business->Start() || business->GetError() != kErrorShortSend) return;
        if (business->GetSendCount() >= kMaxSends) return OnSendNetworkError(PopupRunningBusiness(business->GetSeq()));
        if (!WaitToResend(*business)) return;
    }
}

// False when there is nothing to resend: the manager stops, or the business was answered, cancelled or has expired.
bool CBusinessManager::WaitToResend(const CBusinessBase& business) {
    const auto due = common::MonotonicTime() + kResendDelay;
    while (Sleep(kResendPollMs) && IsRunning(business)) {
        if (common::MonotonicTime() >= due) return true;
    }
    return false;
}

void CBusinessManager::OnSendNetworkError(BusinessPtr business) {
    if (!business) return;
    if (!m_network) {
        while (BusinessPtr waiting = PopupFirstWaitingBusiness())
            MoveToDeleteQueue(std::move(waiting), kErrorShortSend);
    }
    MoveToDeleteQueue(std::move(business), kErrorShortSend);
}

void CBusinessManager::OnReceivedData(const MNetwork::_tagNetworkInfo& info) {
    m_expiriesInSilence = 0;
    if (info.error == 0 && info.frame.size() >= kSsoLengthSize) onReceivedData(common::AsText(info.frame));
}

void CBusinessManager::onReceivedData(std::string_view frame) {
    CSSOData packet;
    const std::optional<size_t> headLength = packet.outer.deSerialize(frame.substr(kSsoLengthSize));
    if (headLength && packet.deSerialize(frame, *headLength, KeyInfoOf(packet.outer.account.text).bodyKey)) {
        OnReceivedSsoData(std::move(packet));
    }
}

void CBusinessManager::OnReceivedSsoData(CSSOData packet) {
    BusinessPtr business = PopupRunningBusiness(packet.inner.seq);
    if (GetGrayUinCheck(packet.outer.account.text) == GRAY_UIN_CHECK_TYPE::Refused) {
        MoveToDeleteQueue(std::move(business), kErrorGrayRefused);
    } else if (business) {
        m_notifyThreads.AddNotifyItem(
            std::make_unique<CBusinessReceivedSsoDataNotifyItem>(std::move(business), std::move(packet), this));
    } else if (BusinessPtr listener = m_pushCenter.GetBusiness(packet.inner.serviceCmd)) {
        m_notifyThreads.AddNotifyItem(
            std::make_unique<CBusinessReceivedPushNotifyItem>(std::move(listener), std::move(packet), this));
    }
}

void CBusinessManager::OnTimerProc() {
    bool closeConnection = false;
    const auto expires = [&](const BusinessPtr& business) { return !TestBusinessLife(business, closeConnection); };
    {
        const std::lock_guard lock(m_waitingLock);
        std::erase_if(m_waiting, expires);
    }
    {
        const std::lock_guard lock(m_runningLock);
        std::erase_if(m_running, [&](const auto& entry) { return expires(entry.second); });
    }
    MNetwork::CNetworkBase* network = m_network;
    if (closeConnection && network) network->Close();
}

bool CBusinessManager::TestBusinessLife(const BusinessPtr& business, bool& closeConnection) {
    if (business->TestLife()) return true;
    if (++m_expiriesInSilence > kMaxExpiriesInSilence) closeConnection = true;
    MoveToDeleteQueue(business, kErrorExpired);
    return false;
}

}  // namespace Business
