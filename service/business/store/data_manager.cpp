#include "service/business/store/data_manager.h"

#include <mutex>

#include "service/transport/config/config.h"

namespace {

// Each is followed by the account text.
constexpr const char* kAuthPrefix = "__KEY_AUTHDATA_";
constexpr const char* kAccountPrefix = "__KEY_SimpleAccount_";
constexpr const char* kNamePrefix = "__KEY_UinMap_";

MConfig::CConfig& Config() {
    return *MConfig::CConfig::getConfigInstance();
}

template <class Record>
bool Fetch(std::map<std::string, Record>& cache, const char* prefix, const std::string& account, Record& record) {
    if (const auto cached = cache.find(account); cached != cache.end()) {
        record = cached->second;
        return true;
    }
    const std::string value = Config().getConfig(prefix + account);
    if (value.empty()) return false;
    StoredAccounts::Decode(value, record);
    cache.emplace(account, record);
    return true;
}

template <class Record>
void Reload(std::map<std::string, Record>& cache, const char* prefix) {
    cache.clear();
    for (const std::string& value : Config().getConfigList(prefix)) {
        Record record;
        StoredAccounts::Decode(value, record);
        cache.emplace(record.account, record);
    }
}

}  // namespace

void CDataManager::LoadConfig() {
    GetSimpleAccountList();
    const std::lock_guard lock(m_nameLock);
    m_names.clear();
    for (const std::string& value : Config().getConfigList(kNamePrefix)) {
        if (const auto pair = StoredAccounts::DecodeNamePair(value)) m_names.emplace(pair->account, pair->name);
    }
}

void CDataManager::AddAuthData(const std::string& account, const _tagAUTH_DATA& authData) {
    const std::lock_guard lock(m_authLock);
    m_authData[account] = authData;
    Config().setConfig(kAuthPrefix + account, StoredAccounts::Encode(authData));
}

bool CDataManager::GetAuthData(const std::string& account, _tagAUTH_DATA& authData) {
    const std::lock_guard lock(m_authLock);
    return Fetch(m_authData, kAuthPrefix, account, authData);
}

CDataManager::AuthMap CDataManager::GetAuthMap() const {
    const std::lock_guard lock(m_authLock);
    return m_authData;
}

void CDataManager::RemoveUser(const _tagLumoUin& account) {
    const std::lock_guard lock(m_authLock);
    m_authData.erase(account.text);
    Config().removeConfig(kAuthPrefix + account.text);
}

void CDataManager::AddSimpleAccount(const _tagSimpleAccount& entry) {
    const std::lock_guard lock(m_accountLock);
    m_accounts[entry.account] = entry;
    Config().setConfig(kAccountPrefix + entry.account, StoredAccounts::Encode(entry));
}

bool CDataManager::GetSimpleAccount(const std::string& account, _tagSimpleAccount& entry) {
    const std::lock_guard lock(m_accountLock);
    return Fetch(m_accounts, kAccountPrefix, account, entry);
}

CDataManager::AccountMap CDataManager::GetSimpleAccountList() {
    const std::lock_guard authLock(m_authLock);
    Reload(m_authData, kAuthPrefix);
    const std::lock_guard accountLock(m_accountLock);
    Reload(m_accounts, kAccountPrefix);
    return m_accounts;
}

void CDataManager::RemoveSimpleAccount(const _tagLumoUin& account) {
    const std::lock_guard lock(m_accountLock);
    m_accounts.erase(account.text);
    Config().removeConfig(kAccountPrefix + account.text);
}

void CDataManager::SetAccountNoLogin(const std::string& account) {
    const std::lock_guard lock(m_accountLock);
    _tagSimpleAccount entry;
    if (!GetSimpleAccount(account, entry)) return;
    entry.mayLogIn = false;
    AddSimpleAccount(entry);
}

void CDataManager::SetUinMap(const std::string& account, const std::string& name) {
    if (account.empty()) return;
    const std::lock_guard lock(m_nameLock);
    m_names[account] = name;
    Config().setConfig(kNamePrefix + account, StoredAccounts::Encode(StoredAccounts::NamePair{account, name}));
}

bool CDataManager::GetUinMap(const std::string& account, std::string& name) {
    if (account.empty()) return false;
    const std::lock_guard lock(m_nameLock);
    if (const auto cached = m_names.find(account); cached != m_names.end()) {
        name = cached->second;
        return true;
    }
    const auto pair = StoredAccounts::DecodeNamePair(Config().getConfig(kNamePrefix + account));
    if (!pair) return false;
    m_names.emplace(pair->account, pair->name);
    name = pair->name;
    return true;
}
