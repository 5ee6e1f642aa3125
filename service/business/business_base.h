// A business is one request to the service and its reply, with a deadline, observers and perhaps a business to follow.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "service/business/results.h"
#include "service/transport/network/network_base.h"
#include "service/transport/sso/sso_packet.h"
#include "service/transport/threads/observer_list.h"

namespace Business {

class CBusinessBase;

// Shared, because the running map, the send step, a notify item and the push centre may hold one business at once.
// Every business is made by std::make_shared.
using BusinessPtr = std::shared_ptr<CBusinessBase>;

enum class EBusinessState {
    ToBeSent = 0,
    Normal = 1,       // sent, or its reply has been taken
    StayRunning = 2,  // has reported, and waits for a further reply
    WrongCommand = 3,
};

class IBusinessResponseObserver {
public:
    // On a notify thread.
    virtual void OnBusinessCompleted(CBusinessBase& business, const _tagBusinessInfo& info) = 0;

protected:
    ~IBusinessResponseObserver() = default;
};

class CBusinessBase : public std::enable_shared_from_this<CBusinessBase> {
public:
    CBusinessBase(const _tagLumoUin& account, const std::string& serviceCmd, SsoEncType encType);
    virtual ~CBusinessBase() = default;

    // Builds the packet afresh and sends it. True when all of it went out.
    bool Start();
    void Stop() {}
    bool OnReceiveSsoData(const CSSOData& reply);

    // A success goes to this business's observers. An error goes to the end of the chain, or to the business for which
    // this one acts, and is reported there.
    void OnBusinessCompleted(int32_t code, const ReportData& data = {});
    void OnBusinessSuccess(const ReportData& data = {}) { OnBusinessCompleted(kResultOk, data); }
    void OnErrorOccured(int32_t code, const ReportData& data = {}) { OnReceivedError(code, data); }

    // Observers are borrowed and listed once.
    void AddResponseObserver(IBusinessResponseObserver* observer);
    void AddResponseObserver(const std::vector<IBusinessResponseObserver*>& observers);
    void RemoveResponseObserver(IBusinessResponseObserver* observer);

    // The business that waits in the manager's running map on this one's behalf; may be null.
    virtual CBusinessBase* GetRunningBusiness() { return this; }

    // The link may be read and cut out of turn.
    BusinessPtr GetNext() const;
    // A link to the business itself counts as none.
    void SetNext(BusinessPtr next);
    BusinessPtr TakeNext();
    // Cuts every link from here on, so that even a chain that leads back to its start is freed.
    void ReleaseChain();

    const _tagLumoUin& GetUin() const { return m_ssoInfo.account; }
    void SetUin(const _tagLumoUin& account) { m_ssoInfo.account = account; }
    const std::string& GetServiceCmd() const { return m_ssoInfo.serviceCmd; }
    int32_t GetSeq() const { return m_ssoInfo.seq; }
    void SetSeq(int32_t seq) { m_ssoInfo.seq = seq; }
    int32_t GetBusinessId() const { return m_businessId; }
    int GetSendCount() const { return m_sendCount; }

    EBusinessState GetState() const { return m_state; }
    void SetState(EBusinessState state) { m_state = state; }
    void SetStateNormal() { m_state = EBusinessState::Normal; }
    void StayRunning() { m_state = EBusinessState::StayRunning; }
    int32_t GetError() const { return m_error; }
    void SetError(int32_t error) { m_error = error; }

    void SetNetworkSender(MNetwork::INetworkSendable* sender) { m_sender = sender; }
    void SetSsoInfoExt(const _tagKeyInfo& keyInfo, const _tagSYSTEM_INFO& systemInfo);

    // Kept in whole seconds. Like ResetTimer and StartTestLife, it restarts the deadline.
    void SetTimeOut(int32_t milliseconds);
    void ResetTimer();
    void StartTestLife();
    void StopTestLife() { m_testLife = false; }
    // False once the deadline has come.
    bool TestLife() const;

    // Held by the thread that sends the business or handles its outcome, so that a quick reply waits for the send step.
    // It comes before every other lock. Nothing that an observer may call takes it.
    [[nodiscard]] std::unique_lock<std::mutex> TakeTurn() { return std::unique_lock(m_turn); }

protected:
    // Fills the request body; false sends nothing.
    virtual bool BeforeStart(std::string& body) = 0;
    virtual bool OnReceivedBusinessData(const std::string& body) = 0;
    virtual bool OnReceivedError(int32_t code, const ReportData& data);

    int32_t GetAppId() const { return m_ssoInfo.systemInfo.appId; }

private:
    static constexpr int32_t kFirstBusinessId = 1000;
    static constexpr int32_t kDefaultTimeOutSeconds = 30;

    void TakeNumbers();
    bool FailStart(int32_t error);

    static inline int32_t s_nSeq = 1;
    static inline int32_t s_nBusinessId = kFirstBusinessId;

    std::mutex m_turn;
    mutable std::mutex m_linkLock;
    BusinessPtr m_next;
    VThread::CObserverList<IBusinessResponseObserver> m_observers;
    MNetwork::INetworkSendable* m_sender = nullptr;
    _tagSsoInfo m_ssoInfo;
    EBusinessState m_state = EBusinessState::ToBeSent;
    int32_t m_businessId = 0;
    int32_t m_timeOutSeconds = kDefaultTimeOutSeconds;
    int m_sendCount = 0;

    // The expiry timer and the network thread reach these out of turn.
    std::atomic<int32_t> m_error = kResultOk;
    std::atomic<int64_t> m_deadline = 0;
    std::atomic<bool> m_testLife = true;
};

}  // namespace Business
