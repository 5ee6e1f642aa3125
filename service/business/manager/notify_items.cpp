#include "service/business/manager/notify_items.h"

#include <algorithm>

#include "service/business/manager/business_manager.h"
#include "service/business/store/data_manager.h"

using Business::BusinessPtr;
using Business::CBusinessBase;
using Business::EBusinessState;

namespace {

// Results in the SSO head.
constexpr int32_t kSsoOk = 0;
constexpr int32_t kSsoReconnect = 302;
constexpr int32_t kSsoSendAgain = -10008;
constexpr int32_t kSsoTicketsRejected[] = {210, -10001, -10003, -10004, -10005, -12003};

}  // namespace

void CBusinessNotifyTheadItemBase::OnNotify() {
    const BusinessPtr business = m_business;
    if (!business) return;
    const auto turn = business->TakeTurn();
    Handle(*business);
}

void CBusinessNotifyTheadItemBase::PushIntoSendQueue(BusinessPtr business) {
    if (m_manager) m_manager->AddBusiness(std::move(business));
}

void CBusinessNotifyTheadItemBase::PushIntoRunningQueue(BusinessPtr business) {
    if (m_manager) m_manager->MoveToRunningQueue(std::move(business));
}

void CBusinessNotifyTheadItemBase::ReliveRunning() {
    if (!m_business) return;
    if (CBusinessBase* running = m_business->GetRunningBusiness()) PushIntoRunningQueue(running->shared_from_this());
    KeepBusinessAlive();
}

void CBusinessNotifyTheadItemBase::GoNext() {
    if (m_business) PushIntoSendQueue(m_business->TakeNext());
}

void CBusinessNotifyTheadItemBase::DeleteNext() {
    if (m_business) m_business->ReleaseChain();
    m_business.reset();
}

void CBusinessNotifyTheadItemBase::ErrorNotifyNext(int32_t code, const Business::ReportData& data) {
    if (!m_business) return;
    for (BusinessPtr next = m_business->GetNext(); next && next != m_business; next = next->GetNext()) {
        next->OnErrorOccured(code, data);
    }
}

void CBusinessErrorNotifyItem::Handle(CBusinessBase& business) {
    business.OnErrorOccured(m_code, m_text ? Business::ReportData(&*m_text) : Business::ReportData());
    DeleteNext();
}

void CBusinessReceivedSsoDataNotifyItem::Handle(CBusinessBase& business) {
    const int32_t result = m_reply.inner.result;
    if (result == kSsoOk) return Deliver(business);
    if (result == kSsoSendAgain) return SendAgain();
    if (result == kSsoReconnect) return CloseConnection();
    if (std::ranges::count(kSsoTicketsRejected, result) > 0) BarAccount();
    business.OnErrorOccured(result);
}

void CBusinessReceivedSsoDataNotifyItem::Deliver(CBusinessBase& business) {
    if (business.OnReceiveSsoData(m_reply) && business.GetError() == Business::kResultOk) GoNext();
    if (business.GetState() == EBusinessState::ToBeSent) SendAgain();
    if (business.GetState() == EBusinessState::StayRunning) ReliveRunning();
}

void CBusinessReceivedSsoDataNotifyItem::SendAgain() {
    PushIntoSendQueue(m_business);
    KeepBusinessAlive();
}

void CBusinessReceivedSsoDataNotifyItem::CloseConnection() {
    if (MNetwork::CNetworkBase* network = m_manager ? m_manager->GetNetwork() : nullptr) network->Close();
}

void CBusinessReceivedSsoDataNotifyItem::BarAccount() {
    if (CDataManager* store = m_manager ? m_manager->GetDataManager() : nullptr) {
        store->SetAccountNoLogin(m_reply.outer.account.text);
    }
}

void CBusinessReceivedPushNotifyItem::Handle(CBusinessBase& business) {
    CBusinessReceivedSsoDataNotifyItem::Handle(business);
    KeepBusinessAlive();
}
