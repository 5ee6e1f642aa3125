#include "hall/runtime/login/remembered_accounts.h"

#include <algorithm>

#include "common/atomic_file.h"
#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "hall/api/login/login_strategy.h"
#include "hall/api/system_api.h"
#include "hall/runtime/login/credential_key.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

constexpr const char* kAccountsFile = "tgtgt.gt";
constexpr const char* kKeyFile = "tgtgt.key";
constexpr const char* kLogTag = "AuthRemeberUserInfo";

// In a file whose credentials are in the clear, or which has none, the first and the last word are zero.
struct FileHeader {
    static constexpr uint32_t kSealed = 0x4C414553;  // "SEAL"

    uint32_t protection = 0;
    uint32_t count = 0;
    uint32_t keyFingerprint = 0;
};
static_assert(sizeof(FileHeader) == 12);

using Records = std::vector<_tagAuthRemeberInfo>;

// Without the right key the accounts stay listed, but each has to give its password again. Those records are kept as
// they were read too, to be saved back unchanged if the key that sealed them can be read by then.
void Unseal(Records& records, uint32_t keyFingerprint, SealedRecords& sealed) {
    const auto key = CredentialKey::Load(SaveFilePath(kKeyFile));
    const bool keyFits = key && key->Fingerprint() == keyFingerprint;
    for (_tagAuthRemeberInfo& record : records) {
        if (keyFits && key->Unseal(record)) continue;
        sealed.records[record.uin] = record;
        record = {.uin = record.uin};
    }
    if (!sealed.records.empty()) sealed.keyFingerprint = keyFingerprint;
}

Records Decode(common::ByteView contents, SealedRecords& sealed) {
    common::ByteReader reader(contents);
    FileHeader header;
    reader.ReadRecord(header);
    Records records;
    for (_tagAuthRemeberInfo record; records.size() < header.count && reader.ReadRecord(record);) {
        record.signatureLength = std::min<uint32_t>(record.signatureLength, record.signature.size());
        records.push_back(record);
    }
    if (header.protection == FileHeader::kSealed) Unseal(records, header.keyFingerprint, sealed);
    return records;
}

// Nothing when the credentials cannot be protected. A record that could not be unsealed is written as it was read
// while the key is the one that sealed it; under another key its credentials are lost for good, and `bare` counts
// those records.
std::optional<common::Bytes> Encode(const Records& records, const SealedRecords& sealed, size_t& bare) {
    common::ByteWriter writer;
    if (records.empty()) return writer.WriteRecord(FileHeader{}).ToBytes();

    const auto key = CredentialKey::LoadOrCreate(SaveFilePath(kKeyFile));
    if (!key) return std::nullopt;
    const bool sealedByThisKey = key->Fingerprint() == sealed.keyFingerprint;
    writer.WriteRecord(FileHeader{FileHeader::kSealed, static_cast<uint32_t>(records.size()), key->Fingerprint()});
    for (_tagAuthRemeberInfo record : records) {
        if (const auto kept = sealed.records.find(record.uin); kept != sealed.records.end()) {
            if (sealedByThisKey) {
                writer.WriteRecord(kept->second);
                continue;
            }
            ++bare;
        }
        if (!key->Seal(record)) return std::nullopt;
        writer.WriteRecord(record);
    }
    return writer.ToBytes();
}

}  // namespace

IAuthRemeberUserInfo* GetAuthRemeberUserInfoInstance() {
    // Never destroyed: a login strategy that is released at exit still saves through it.
    static auto* const store = new CAuthRemeberUserInfoImpl;
    return store;
}

int CAuthRemeberUserInfoImpl::Initialize() {
    m_records.clear();
    m_sealed = {};
    if (!HasSaveDirectory()) return 0;
    std::string unread;
    const auto contents = common::ReadStoredFile(SaveFilePath(kAccountsFile), unread);
    if (!unread.empty()) platform::LogError(kLogTag, unread);
    if (contents) m_records = Decode(*contents, m_sealed);
    return 0;
}

void CAuthRemeberUserInfoImpl::Save() {
    if (!HasSaveDirectory()) return;
    const std::string path = SaveFilePath(kAccountsFile);
    size_t bare = 0;
    const auto contents = Encode(m_records, m_sealed, bare);
    if (!contents || !common::WriteFileAtomically(path, *contents, common::FileAccess::OwnerOnly)) {
        platform::LogError(kLogTag, "the remembered accounts could not be saved in " + path);
        return;
    }
    if (bare == 0) return;
    // The file holds them no more.
    m_sealed = {};
    const std::string accounts =
        bare == 1 ? "1 remembered account is" : std::to_string(bare) + " remembered accounts are";
    platform::LogError(kLogTag, accounts + " saved in " + path +
                                    " without their passwords: the key that sealed them is not the one in " +
                                    SaveFilePath(kKeyFile));
}

bool CAuthRemeberUserInfoImpl::GetUserRemeberInfo(_tagAuthRemeberInfo* info) const {
    if (!info) return false;
    const auto record = std::ranges::find(m_records, info->uin, &_tagAuthRemeberInfo::uin);
    if (record == m_records.end()) return false;
    *info = *record;
    return true;
}

bool CAuthRemeberUserInfoImpl::AddUserRemeberInfo(const _tagAuthRemeberInfo* info) {
    if (!info) return false;
    DelUserRemeberInfo(info->uin);
    m_records.push_back(*info);
    return true;
}

void CAuthRemeberUserInfoImpl::DelUserRemeberInfo(uint32_t uin) {
    m_sealed.records.erase(uin);
    const auto record = std::ranges::find(m_records, uin, &_tagAuthRemeberInfo::uin);
    if (record != m_records.end()) m_records.erase(record);
}

bool CAuthRemeberUserInfoImpl::GetRemeberUserAt(int index, _tagAuthRemeberInfo* info) const {
    if (!info || index < 0 || index >= GetRemeberUserNum()) return false;
    *info = m_records[static_cast<size_t>(index)];
    return true;
}

void CAuthRemeberUserInfoImpl::Resize(uint32_t count) {
    if (m_records.size() > count) m_records.erase(m_records.begin(), m_records.end() - count);
}

void RememberLogin(uint32_t uin, uint32_t flags, common::ByteView passwordSignature, common::ByteView sessionId) {
    _tagAuthRemeberInfo record{.uin = uin};
    if (flags & kLoginRememberPassword) {
        record.remember = 1;
        record.autoLogin = flags & kLoginAutomatically;
        record.signatureLength = static_cast<uint32_t>(std::min(passwordSignature.size(), record.signature.size()));
        std::copy_n(passwordSignature.begin(), record.signatureLength, record.signature.begin());
    }
    common::AsText(sessionId).copy(record.sessionId.data(), record.sessionId.size());

    IAuthRemeberUserInfo* store = GetAuthRemeberUserInfoInstance();
    store->AddUserRemeberInfo(&record);
    store->Save();
}

}  // namespace LxGame
