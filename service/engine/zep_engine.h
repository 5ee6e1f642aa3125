// The service engine: owns the connection, the business manager and the account store, turns requests into
// businesses, and stores and reports what their results teach. After Initialize it is safe on any thread.
#pragma once

#include "service/business/manager/business_manager.h"
#include "service/business/store/data_manager.h"
#include "service/engine/engine_observer.h"
#include "service/transport/kiv/uni_packet.h"
#include "service/transport/network/network.h"
#include "service/transport/threads/observer_list.h"

namespace Business {
class CBusinessAuthorizeW;
}

class CZepEngine {
public:
    // Life, endpoints and traffic: zep_engine.cpp. The socket is borrowed.
    CZepEngine(std::string name, MNetwork::ISocket* socket);
    ~CZepEngine();
    void Initialize(int32_t appId, const std::string& deviceId, const std::string& imsi,
                    const std::string& saveRootPath);
    // Requests that are under way end without a report.
    void StopAllThread();

    // New endpoints go in front, in their order; a known one keeps its rank and takes the new values.
    bool SetSso(const MNetwork::EndpointList& endpoints);
    // Replaces the list and closes the connection. An empty list changes nothing.
    bool SetTestSso(const MNetwork::EndpointList& endpoints);
    // Asks for the server list: now, or when the last request is more than twelve hours old.
    int32_t CheckSso();
    void DoCheck();

    bool IsNetworkOK() const { return m_network.IsConnected(); }
    bool OnNetOpen() { return m_network.openConn(); }
    bool OnNetClose() { return m_network.Close(); }
    void OnNetChanged(MNetwork::ENetwork_CONN_STATE kind) { m_network.SetConnInfo(kind); }
    // The hook for a timer of the engine's own. It starts none.
    void OnTimerProc() {}
    static void OnTimerProc(CZepEngine* engine) {
        if (engine) engine->OnTimerProc();
    }

    // Appends four of the eight traffic counters, or with `second` the other four.
    void GetCurrentDataCount(bool second, std::vector<int64_t>& counts);
    void ResetDataCount(bool all);

    // Stored data: engine_accounts.cpp. A getter that answers false leaves its record untouched.
    bool IsUinLogined(const std::string& account);
    bool GetAuthData(const std::string& account, _tagAUTH_DATA& data) { return m_store.GetAuthData(account, data); }
    bool GetA2(const std::string& account, std::string& a2);
    bool GetEncryptedA2(const _tagLumoUin& account, const std::string& key, std::string& cipher);
    // The account text and its outer ticket, enciphered under its body key.
    bool GetHA3(const _tagLumoUin& account, std::string& cipher);
    void SetSimpleAccount(const _tagSimpleAccount& entry) { m_store.AddSimpleAccount(entry); }
    bool GetSimpleAccount(const _tagLumoUin& account, _tagSimpleAccount& entry);
    CDataManager::AccountMap GetSimpleAccountList() { return m_store.GetSimpleAccountList(); }
    void DelUser(const _tagLumoUin& account);
    void SetUinMap(const std::string& number, const std::string& name) { m_store.SetUinMap(number, name); }
    bool GetUinMap(const std::string& number, std::string& name) { return m_store.GetUinMap(number, name); }
    void SetAccountNoLogin(const std::string& account) { m_store.SetAccountNoLogin(account); }

    std::string GetConfig(const std::string& key) const;
    void SetConfig(const std::string& key, const std::string& value);
    void RemoveConfig(const std::string& key);
    std::vector<std::string> GetConfigList(const std::string& prefix) const;
    void SetSaveRootPath(const std::string& path);

    // Starters: engine_starters.cpp. Each answers the sequence number under which its result will be reported, or a
    // negative code. Time-outs are in milliseconds.
    int32_t AuthLogin(const _tagLumoUin& account, const std::string& passwordHash, int32_t timeOut);
    int32_t QuilletLogin(const _tagLumoUin& account, const std::string& passwordHash, int32_t timeOut);
    int32_t LoginWithZepAccount(const std::string& account, const std::string& passwordHash, int32_t timeOut);
    int32_t ExchangeToken(const _tagLumoUin& account, int32_t firstNumber, const kel::UniPacket& packet,
                          int32_t timeOut);
    int32_t SendVerifyCode(const _tagLumoUin& account, const std::string& serviceCmd, int32_t waitingSeq,
                           int32_t requestId, const std::string& pictureId, int32_t verifyValue,
                           const std::string& typedCode, int32_t timeOut);
    // The new picture is reported under the sequence number of the first.
    int32_t RefreshVerifyCode(const _tagLumoUin& account, const std::string& serviceCmd, int32_t waitingSeq,
                              int32_t requestId, int32_t verifyValue, int32_t timeOut);
    int32_t RegisterZepAccount(const std::string& account, const std::string& password);
    int32_t SearchZepAccount(const std::string& text, int32_t a, int32_t b);
    int32_t SendCustomMessage(const std::string& account, const std::string& serviceCmd, const std::string& body,
                              int32_t timeOut, bool gated);

    int32_t StartBusiness(Business::BusinessPtr business);
    int32_t StartBusinessWithoutGrayUinCheck(Business::BusinessPtr business);
    // The gate: false for an account that the gray release has refused. The first call for an account number starts
    // its check and lets it through meanwhile.
    bool CheckGrayUin(const std::string& account);
    void SetUinIntoWhiteListOfGrayUin(const std::string& account);
    void UnsetUinOutOfWhiteListOfGrayUin(const std::string& account);

    void NotifyAsync(Business::BusinessPtr business, int32_t code, std::optional<std::string> text = {}) {
        m_manager.NotifyAsync(std::move(business), code, std::move(text));
    }
    void RegisterToPushCenter(Business::BusinessPtr business) {
        m_manager.AddBusinessToPushCenter(std::move(business));
    }
    void UnregisterFromPushCenter(const Business::CBusinessBase& business) {
        m_manager.RemoveBusinessFromPushCenter(business);
    }

    // Results: engine_callbacks.cpp. An observer is borrowed and listed once; a call that is under way may outlast its
    // removal, but not StopAllThread.
    void RegisterObserver(IZepEngineObserver* observer);
    void UnregisterObserver(IZepEngineObserver* observer);
    void NotifyEngineObserver(const _tagZepEngineNotifyInfo& info);
    void NotifyEngineObserver(const Business::CBusinessBase& business, int32_t result,
                              const Business::ReportData& data = {}, const std::string& replyBody = {},
                              const std::string& message = {});

private:
    using Info = Business::_tagBusinessInfo;

    // Brings the results of one kind of business to its callback.
    template <void (CZepEngine::*kCallback)(Business::CBusinessBase&, const Info&)>
    class Wrapper final : public Business::IBusinessResponseObserver {
    public:
        explicit Wrapper(CZepEngine* engine) : m_engine(engine) {}
        void OnBusinessCompleted(Business::CBusinessBase& business, const Info& info) override {
            (m_engine->*kCallback)(business, info);
        }

    private:
        CZepEngine* m_engine;
    };

    void LoadStores(const std::string& deviceId, const std::string& saveRootPath);
    void LoadEndpoints();

    int32_t StartLoginChain(Business::BusinessPtr exchange, const std::string& passwordHash, int32_t timeOut);
    Business::BusinessPtr TakeWaitingBusiness(int32_t seq);

    void OnGetServerListCallback(Business::CBusinessBase& business, const Info& info);
    void OnGetServerTimeCallback(Business::CBusinessBase& business, const Info& info);
    void OnGrayUinCheckCallback(Business::CBusinessBase& business, const Info& info);
    void OnNameExchangeUinCallback(Business::CBusinessBase& business, const Info& info);
    void OnQuilletExchangeUinCallback(Business::CBusinessBase& business, const Info& info);
    void OnZepExchangeUinCallback(Business::CBusinessBase& business, const Info& info);
    void OnAuthLoginCallback(Business::CBusinessBase& business, const Info& info);
    void OnSendVerifyCodeCallback(Business::CBusinessBase& business, const Info& info);
    void OnSendCustomMessageCallback(Business::CBusinessBase& business, const Info& info);
    void OnExchangeTokenCallback(Business::CBusinessBase& business, const Info& info);
    void OnRefreshVerifyCodeCallback(Business::CBusinessBase& business, const Info& info);
    void OnRegisterZepAccountCallback(Business::CBusinessBase& business, const Info& info);
    void OnSearchZepAccountCallback(Business::CBusinessBase& business, const Info& info);
    void StoreLogin(const Business::CBusinessAuthorizeW& login);

    using CZepEngine_OnGetServerListCallbackWrapper = Wrapper<&CZepEngine::OnGetServerListCallback>;
    using CZepEngine_OnGetServerTimeCallbackWrapper = Wrapper<&CZepEngine::OnGetServerTimeCallback>;
    using CZepEngine_OnAuthLoginCallbackWrapper = Wrapper<&CZepEngine::OnAuthLoginCallback>;
    using CZepEngine_OnExchangeTokenCallbackWrapper = Wrapper<&CZepEngine::OnExchangeTokenCallback>;
    using CZepEngine_OnSendCustomMessageCallbackWrapper = Wrapper<&CZepEngine::OnSendCustomMessageCallback>;
    using CZepEngine_OnRefreshVerifyCodeCallbackWrapper = Wrapper<&CZepEngine::OnRefreshVerifyCodeCallback>;
    using CZepEngine_OnSendVerifyCodeCallbackWrapper = Wrapper<&CZepEngine::OnSendVerifyCodeCallback>;
    using CZepEngine_OnGrayUinCheckCallbackWrapper = Wrapper<&CZepEngine::OnGrayUinCheckCallback>;
    using CZepEngine_OnNameExchangeUinCallbackWrapper = Wrapper<&CZepEngine::OnNameExchangeUinCallback>;
    using CZepEngine_OnQuilletExchangeUinCallbackWrapper = Wrapper<&CZepEngine::OnQuilletExchangeUinCallback>;
    using CZepEngine_OnRegisterZepAccountCallbackWrapper = Wrapper<&CZepEngine::OnRegisterZepAccountCallback>;
    using CZepEngine_OnSearchZepAccountCallbackWrapper = Wrapper<&CZepEngine::OnSearchZepAccountCallback>;
    using CZepEngine_OnZepExchangeUinCallbackWrapper = Wrapper<&CZepEngine::OnZepExchangeUinCallback>;

    CZepEngine_OnGetServerListCallbackWrapper m_onServerList{this};
    CZepEngine_OnGetServerTimeCallbackWrapper m_onServerTime{this};
    CZepEngine_OnAuthLoginCallbackWrapper m_onLogin{this};
    CZepEngine_OnExchangeTokenCallbackWrapper m_onToken{this};
    CZepEngine_OnSendCustomMessageCallbackWrapper m_onCustomMessage{this};
    CZepEngine_OnRefreshVerifyCodeCallbackWrapper m_onNewPicture{this};
    CZepEngine_OnSendVerifyCodeCallbackWrapper m_onVerifyCode{this};
    CZepEngine_OnGrayUinCheckCallbackWrapper m_onGrayCheck{this};
    CZepEngine_OnNameExchangeUinCallbackWrapper m_onNameExchange{this};
    CZepEngine_OnQuilletExchangeUinCallbackWrapper m_onQuilletExchange{this};
    CZepEngine_OnRegisterZepAccountCallbackWrapper m_onRegister{this};
    CZepEngine_OnSearchZepAccountCallbackWrapper m_onSearch{this};
    CZepEngine_OnZepExchangeUinCallbackWrapper m_onZepExchange{this};

    const std::string m_name;
    std::atomic<int64_t> m_lastCheckTime = 0;
    // The business that last asked for a picture code, until it is taken to be answered.
    std::atomic<int32_t> m_askingSeq = kZepNobodyWaits;

    VThread::CObserverList<IZepEngineObserver> m_observers;
    VThread::CThreadSync m_endpointLock;
    MNetwork::EndpointList m_endpoints;

    CDataManager m_store;
    MNetwork::CNetwork m_network;
    Business::CBusinessManager m_manager;
};
