// What the engine hands out of the account store and the config store.
#include "common/byte_writer.h"
#include "service/engine/zep_engine.h"
#include "service/transport/config/config.h"
#include "service/transport/ls_crypt.h"

using MConfig::CConfig;

bool CZepEngine::IsUinLogined(const std::string& account) {
    _tagAUTH_DATA data;
    return GetAuthData(account, data);
}

bool CZepEngine::GetA2(const std::string& account, std::string& a2) {
    _tagAUTH_DATA data;
    if (!GetAuthData(account, data)) return false;
    a2 = data.innerTicket;
    return true;
}

bool CZepEngine::GetEncryptedA2(const _tagLumoUin& account, const std::string& key, std::string& cipher) {
    std::string a2;
    if (!GetA2(account.text, a2) || a2.empty()) return false;
    cipher = LSCrypt::Encipher(a2, key);
    return true;
}

bool CZepEngine::GetHA3(const _tagLumoUin& account, std::string& cipher) {
    _tagAUTH_DATA data;
    if (!GetAuthData(account.text, data) || data.innerTicket.empty()) return false;
    common::ByteWriter plain;
    plain.U32(static_cast<uint32_t>(account.text.size())).Text(account.text).Text(data.outerTicket);
    cipher = LSCrypt::Encipher(common::AsText(plain.View()), data.bodyKey);
    return true;
}

bool CZepEngine::GetSimpleAccount(const _tagLumoUin& account, _tagSimpleAccount& entry) {
    return m_store.GetSimpleAccount(account.text, entry);
}

void CZepEngine::DelUser(const _tagLumoUin& account) {
    m_store.RemoveUser(account);
    m_store.RemoveSimpleAccount(account);
}

std::string CZepEngine::GetConfig(const std::string& key) const {
    return CConfig::getConfigInstance()->getConfig(key);
}

void CZepEngine::SetConfig(const std::string& key, const std::string& value) {
    CConfig::getConfigInstance()->setConfig(key, value);
}

void CZepEngine::RemoveConfig(const std::string& key) {
    CConfig::getConfigInstance()->removeConfig(key);
}

std::vector<std::string> CZepEngine::GetConfigList(const std::string& prefix) const {
    return CConfig::getConfigInstance()->getConfigList(prefix);
}

void CZepEngine::SetSaveRootPath(const std::string& path) {
    CConfig::getConfigInstance()->setSaveRootPath(path);
}
