// The remembered-account store over the file "tgtgt.gt", and the step by which a login strategy enters an account.
#pragma once

#include <map>
#include <vector>

#include "common/bytes.h"
#include "hall/api/login/remembered_accounts.h"

namespace LxGame {

// The records of the file whose credentials could not be unsealed when it was read, as they were read, by account.
struct SealedRecords {
    uint32_t keyFingerprint = 0;
    std::map<uint32_t, _tagAuthRemeberInfo> records;
};

class CAuthRemeberUserInfoImpl final : public IAuthRemeberUserInfo {
public:
    int Initialize() override;
    void Unitialize() override { Save(); }
    bool GetUserRemeberInfo(_tagAuthRemeberInfo* info) const override;
    bool AddUserRemeberInfo(const _tagAuthRemeberInfo* info) override;
    void DelUserRemeberInfo(uint32_t uin) override;
    int GetRemeberUserNum() const override { return static_cast<int>(m_records.size()); }
    bool GetRemeberUserAt(int index, _tagAuthRemeberInfo* info) const override;
    void Resize(uint32_t count) override;
    void Save() override;

private:
    std::vector<_tagAuthRemeberInfo> m_records;  // oldest first, in the clear
    SealedRecords m_sealed;                      // of those without their credentials
};

// Makes the account the newest in the store and saves it. The signature is kept only with kLoginRememberPassword.
void RememberLogin(uint32_t uin, uint32_t flags, common::ByteView passwordSignature, common::ByteView sessionId);

}  // namespace LxGame
