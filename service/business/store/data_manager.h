// The local store of accounts: login data, the account list, and the name behind each account number. Its maps are
// caches of the config store, to which every change goes at once. Safe on any thread.
#pragma once

#include <map>

#include "service/business/store/stored_accounts.h"
#include "service/transport/threads/thread_sync.h"

// A getter that answers false leaves its record untouched.
// Lock order: the auth lock, the account lock, the config store's.
class CDataManager {
public:
    using AuthMap = std::map<std::string, _tagAUTH_DATA>;
    using AccountMap = std::map<std::string, _tagSimpleAccount>;

    // Replaces all three maps with what the config store holds.
    void LoadConfig();

    void AddAuthData(const std::string& account, const _tagAUTH_DATA& authData);
    bool GetAuthData(const std::string& account, _tagAUTH_DATA& authData);
    AuthMap GetAuthMap() const;
    // Removes the login data only.
    void RemoveUser(const _tagLumoUin& account);

    void AddSimpleAccount(const _tagSimpleAccount& entry);
    bool GetSimpleAccount(const std::string& account, _tagSimpleAccount& entry);
    // Reloads the login data and the account list first.
    AccountMap GetSimpleAccountList();
    void RemoveSimpleAccount(const _tagLumoUin& account);
    // The server has rejected the account's stored tickets.
    void SetAccountNoLogin(const std::string& account);

    void SetUinMap(const std::string& account, const std::string& name);
    bool GetUinMap(const std::string& account, std::string& name);

private:
    mutable VThread::CThreadSync m_authLock;
    AuthMap m_authData;
    VThread::CThreadSync m_accountLock;
    AccountMap m_accounts;
    VThread::CThreadSync m_nameLock;
    std::map<std::string, std::string> m_names;
};
