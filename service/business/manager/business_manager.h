// The scheduler: sends businesses one at a time on its own thread, matches replies by sequence number, expires what
// is overdue, and hands every outcome to the notify threads. Safe on any thread.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "service/business/business_base.h"
#include "service/business/manager/business_data.h"
#include "service/business/manager/notify_thread.h"
#include "service/business/manager/push_center.h"
#include "service/transport/threads/timer.h"

class CDataManager;

// Whether an account is admitted to the gray release.
enum class GRAY_UIN_CHECK_TYPE { None = 0, WhiteListed = 1, Passed = 2, Checking = 3, Refused = 4, CheckFailed = 5 };

namespace Business {

// Lock order: a business's turn, the network's connection lock, the waiting or the running lock, the to-delete lock.
// So the manager never calls the network or waits for a turn while it holds a lock of its own.
class CBusinessManager : public VThread::CThreadBase, public MNetwork::INetworkObserver {
public:
    // Starts the expiry timer.
    CBusinessManager();
    // Starts none: businesses expire only when the owner calls OnTimerProc.
    explicit CBusinessManager(MNetwork::CNetworkBase* network);
    ~CBusinessManager() override;

    // Both are borrowed. The network's thread is stopped before the manager goes.
    void SetNetwork(MNetwork::CNetworkBase* network);
    MNetwork::CNetworkBase* GetNetwork() const { return m_network; }
    void SetDataManager(CDataManager* store) { m_store = store; }
    CDataManager* GetDataManager() const { return m_store; }

    void SetSsoSystemInfo(const _tagSYSTEM_INFO& info);
    _tagSYSTEM_INFO GetSsoSystemInfo() const;
    void LoadSsoKeyInfo(const std::map<std::string, _tagAUTH_DATA>& accounts);
    void AddSsoKeyInfo(const std::string& account, const _tagKeyInfo& keyInfo);

    void SetGrayUinCheck(const std::string& account, GRAY_UIN_CHECK_TYPE state);
    GRAY_UIN_CHECK_TYPE GetGrayUinCheck(const std::string& account) const;

    // Queues the business for sending. From here on its creator reads nothing of it but its sequence number.
    void AddBusiness(BusinessPtr business);
    // The business waits for a reply under its sequence number.
    void MoveToRunningQueue(BusinessPtr business);
    // Takes a business out of the running map: that of the sequence number, or of the smallest. Null when there is
    // none.
    BusinessPtr PopupRunningBusiness(int32_t seq);
    BusinessPtr PopupRunningBusiness();
    // Ends a running business and its chain without a report. It does not wait for a send that is under way.
    void CancelBusiness(int32_t seq);
    // Lets go of a business that is in no container. Without `withChain` its successors stay linked to each other.
    static void DelBusiness(BusinessPtr business, bool withChain = true);
    // Ends the business with an error, on a notify thread. Called from its own success report, it also keeps the next
    // business from starting.
    void NotifyAsync(BusinessPtr business, int32_t code, std::optional<std::string> text = std::nullopt);

    void AddBusinessToPushCenter(BusinessPtr business) { m_pushCenter.AddBusiness(std::move(business)); }
    void RemoveBusinessFromPushCenter(const CBusinessBase& business) { m_pushCenter.RemoveBusiness(business); }

    bool IsWaitingBusinessesEmpty() const;
    bool IsToDeleteQueueEmpty() const;

    // Waits for every thread. Waiting and running businesses end without a report. Not for a notify thread.
    void StopAllThread();

    // The expiry check.
    void OnTimerProc();
    void OnReceivedData(const MNetwork::_tagNetworkInfo& info) override;
    void OnThreadProc() override;
    void OnThreadExit() override;

private:
    static constexpr size_t kNotifyThreadCount = 3;

    struct Failure {
        BusinessPtr business;
        int32_t code;
    };

    void CheckThreadStatus() { Start(); }
    bool PauseWhenIdle();
    void SendBusinesses();
    void SendUntilTaken(const BusinessPtr& business);
    bool WaitToResend(const CBusinessBase& business);
    bool IsRunning(const CBusinessBase& business) const;
    BusinessPtr PopupFirstWaitingBusiness();
    void OnSendNetworkError(BusinessPtr business);

    void onReceivedData(std::string_view frame);
    void OnReceivedSsoData(CSSOData packet);
    _tagKeyInfo KeyInfoOf(const std::string& account) const;

    bool TestBusinessLife(const BusinessPtr& business, bool& closeConnection);
    void MoveToDeleteQueue(BusinessPtr business, int32_t code);
    void ClearToDeleteQueue();
    void ClearBusinesses();

    std::atomic<MNetwork::CNetworkBase*> m_network = nullptr;
    std::atomic<CDataManager*> m_store = nullptr;
    std::atomic<int> m_expiriesInSilence = 0;  // since the network last reported anything

    mutable VThread::CThreadSync m_waitingLock;
    std::deque<BusinessPtr> m_waiting;
    mutable VThread::CThreadSync m_runningLock;
    std::map<int32_t, BusinessPtr> m_running;
    mutable VThread::CThreadSync m_toDeleteLock;
    std::map<int32_t, Failure> m_toDelete;  // decided, not yet reported
    mutable VThread::CThreadSync m_grayLock;
    std::map<std::string, GRAY_UIN_CHECK_TYPE> m_grayStates;
    mutable VThread::CThreadSync m_keyInfoLock;
    CBusinessData m_data;

    CPushCenter m_pushCenter;
    CNotifyThreadManager m_notifyThreads{kNotifyThreadCount};
    MTimer::CTimer m_expiryTimer;
};

}  // namespace Business
