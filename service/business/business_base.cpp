#include "service/business/business_base.h"

#include <algorithm>
#include <utility>

#include "service/transport/threads/host_time.h"

namespace Business {
namespace {

int32_t WrappingSuccessor(int32_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + 1);
}

}  // namespace

CBusinessBase::CBusinessBase(const _tagLumoUin& account, const std::string& serviceCmd, SsoEncType encType)
    : m_ssoInfo{.account = account, .encType = encType, .serviceCmd = serviceCmd} {
    TakeNumbers();
    ResetTimer();
}

void CBusinessBase::TakeNumbers() {
    static std::mutex counterLock;
    const std::lock_guard lock(counterLock);
    m_ssoInfo.seq = std::max(s_nSeq, 0);
    s_nSeq = WrappingSuccessor(m_ssoInfo.seq);
    m_businessId = std::max(s_nBusinessId, kFirstBusinessId);
    s_nBusinessId = WrappingSuccessor(m_businessId);
}

bool CBusinessBase::Start() {
    if (m_ssoInfo.account.text.empty()) return FailStart(kErrorNoAccount);
    if (!m_sender) return FailStart(kErrorNoSender);
    if (!BeforeStart(m_ssoInfo.body)) return false;

    CSSOData packet;
    packet.init(m_ssoInfo);
    const std::string frame = packet.serialize(m_ssoInfo.keyInfo.bodyKey);
    if (frame.empty()) return FailStart(kErrorEmptyPacket);

    ++m_sendCount;
    if (m_sender->Send(common::AsBytes(frame)) != std::ssize(frame)) return FailStart(kErrorShortSend);
    // The error of an earlier attempt would keep the chain from going on after a reply that reports nothing.
    m_error = kResultOk;
    SetStateNormal();
    return true;
}

bool CBusinessBase::FailStart(int32_t error) {
    m_error = error;
    return false;
}

bool CBusinessBase::OnReceiveSsoData(const CSSOData& reply) {
    if (reply.inner.serviceCmd == GetServiceCmd()) return OnReceivedBusinessData(reply.payload);
    OnBusinessCompleted(kErrorWrongCommand);
    SetState(EBusinessState::WrongCommand);
    return true;
}

bool CBusinessBase::OnReceivedError(int32_t code, const ReportData& data) {
    OnBusinessCompleted(code, data);
    return true;
}

void CBusinessBase::OnBusinessCompleted(int32_t code, const ReportData& data) {
    m_error = code;
    if (code != kResultOk) {
        const BusinessPtr next = GetNext();
        CBusinessBase* heir = next ? next.get() : GetRunningBusiness();
        if (heir && heir != this) return heir->OnBusinessCompleted(code, data);
    }
    const _tagBusinessInfo info{code, data};
    m_observers.ForEach([&](IBusinessResponseObserver& observer) { observer.OnBusinessCompleted(*this, info); });
}

void CBusinessBase::AddResponseObserver(IBusinessResponseObserver* observer) {
    m_observers.Add(observer);
}

void CBusinessBase::AddResponseObserver(const std::vector<IBusinessResponseObserver*>& observers) {
    for (IBusinessResponseObserver* observer : observers) AddResponseObserver(observer);
}

void CBusinessBase::RemoveResponseObserver(IBusinessResponseObserver* observer) {
    m_observers.Remove(observer);
}

BusinessPtr CBusinessBase::GetNext() const {
    const std::lock_guard lock(m_linkLock);
    return m_next;
}

BusinessPtr CBusinessBase::TakeNext() {
    const std::lock_guard lock(m_linkLock);
    return std::exchange(m_next, nullptr);
}

void CBusinessBase::SetNext(BusinessPtr next) {
    const std::lock_guard lock(m_linkLock);
    m_next = next.get() == this ? nullptr : std::move(next);
}

void CBusinessBase::ReleaseChain() {
    for (BusinessPtr link = TakeNext(); link;) link = link->TakeNext();
}

void CBusinessBase::SetSsoInfoExt(const _tagKeyInfo& keyInfo, const _tagSYSTEM_INFO& systemInfo) {
    m_ssoInfo.keyInfo = keyInfo;
    m_ssoInfo.systemInfo = systemInfo;
}

void CBusinessBase::SetTimeOut(int32_t milliseconds) {
    m_timeOutSeconds = milliseconds / 1000;
    ResetTimer();
}

void CBusinessBase::ResetTimer() {
    m_deadline = MTime::CTime::GetCurTime() + m_timeOutSeconds;
}

void CBusinessBase::StartTestLife() {
    ResetTimer();
    m_testLife = true;
}

bool CBusinessBase::TestLife() const {
    return !m_testLife || MTime::CTime::GetCurTime() < m_deadline;
}

}  // namespace Business
