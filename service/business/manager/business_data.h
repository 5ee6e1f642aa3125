// What the manager copies into every business before it is sent. The manager's key-info lock guards it.
#pragma once

#include <map>
#include <string>

#include "service/transport/records.h"

namespace Business {

class CBusinessData {
public:
    const _tagSYSTEM_INFO& GetSystemInfo() const { return m_systemInfo; }
    void SetSystemInfo(const _tagSYSTEM_INFO& info) { m_systemInfo = info; }

    // False leaves the record as it was.
    bool GetKeyInfo(const std::string& account, _tagKeyInfo& keyInfo) const {
        const auto found = m_keyInfo.find(account);
        if (found == m_keyInfo.end()) return false;
        keyInfo = found->second;
        return true;
    }
    void AddKeyInfo(const std::string& account, const _tagKeyInfo& keyInfo) { m_keyInfo[account] = keyInfo; }

private:
    _tagSYSTEM_INFO m_systemInfo;
    std::map<std::string, _tagKeyInfo> m_keyInfo;
};

}  // namespace Business
