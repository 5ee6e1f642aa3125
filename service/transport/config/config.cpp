#include "service/transport/config/config.h"

#include <unistd.h>

#include <tuple>

#include "common/atomic_file.h"
#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/strings.h"
#include "platform/log/log.h"
#include "service/transport/ls_crypt.h"

namespace MConfig {
namespace {

// The file holds this version, the length of the cipher text, and the enciphered store.
constexpr uint32_t kFileVersion = 1;
constexpr const char* kFileName = "/ConfigStore2.dat";
constexpr char kKeyFiller = '0';
constexpr const char* kLogTag = "ConfigStore";

}  // namespace

CConfig* CConfig::getConfigInstance() {
    // Never destroyed: the engine's threads may still read it while exit() runs on another thread.
    static auto* const instance = new CConfig;
    return instance;
}

void CConfig::setSaveRootPath(const std::string& path) {
    const std::lock_guard lock(m_lock);
    m_rootPath = path;
}

void CConfig::setImei(const std::string& id) {
    const std::lock_guard lock(m_lock);
    m_imei = id;
}

void CConfig::loadConfig() {
    const std::lock_guard lock(m_lock);
    m_store.entries.clear();
    m_fileUnread = false;
    if (!HasFile()) return;
    const std::string path = FilePath();
    std::string unread;
    const std::optional<common::Bytes> file = common::ReadStoredFile(path, unread);
    if (!unread.empty()) platform::LogError(kLogTag, unread);
    m_fileUnread = common::IsKeptUnread(path);
    if (file && !Restore(*file)) ::unlink(path.c_str());
}

std::string CConfig::getConfig(const std::string& key) const {
    const std::lock_guard lock(m_lock);
    const auto entry = m_store.entries.find(key);
    return key.empty() || entry == m_store.entries.end() ? std::string() : entry->second;
}

void CConfig::setConfig(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    const std::lock_guard lock(m_lock);
    m_store.entries[key] = value;
    SaveToFile();
}

void CConfig::removeConfig(const std::string& key) {
    if (key.empty()) return;
    const std::lock_guard lock(m_lock);
    m_store.entries.erase(key);
    SaveToFile();
}

std::vector<std::string> CConfig::getConfigList(const std::string& prefix) const {
    if (prefix.empty()) return {};
    const std::lock_guard lock(m_lock);
    std::vector<std::string> values;
    for (const auto& [key, value] : m_store.entries) {
        if (key.starts_with(prefix)) values.push_back(value);
    }
    return values;
}

std::string CConfig::GetCryptKey() const {
    const std::lock_guard lock(m_lock);
    std::string key = m_imei;
    key.resize(LSCrypt::kKeySize, kKeyFiller);
    return key;
}

std::string CConfig::FilePath() const {
    return m_rootPath + kFileName;
}

bool CConfig::Restore(common::ByteView file) {
    common::ByteReader reader(file, common::ByteOrder::Little);
    if (reader.U32() != kFileVersion) return false;
    const common::ByteView cipher = reader.Take(reader.U32());
    std::optional<std::string> plain = LSCrypt::Decipher(common::AsText(cipher), GetCryptKey());
    if (!plain) return false;
    m_store.DeSerializeFromDataL(std::move(*plain));
    return true;
}

// A change that cannot be written stays in memory, and goes out with the next save that succeeds.
void CConfig::SaveToFile() {
    if (!HasFile()) return;
    if (m_fileUnread) return platform::LogError(kLogTag, FilePath() + " is not saved over, as it could not be read");
    const std::string cipher = LSCrypt::Encipher(m_store.SerializeToDataL(), GetCryptKey());
    common::ByteWriter file(common::ByteOrder::Little);
    file.U32(kFileVersion).U32(static_cast<uint32_t>(cipher.size())).Text(cipher);
    std::ignore = common::WriteFileAtomically(FilePath(), file.View(), common::FileAccess::OwnerOnly);
}

std::string bin2str(common::ByteView bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += common::Format("%02x ", byte);
    return text;
}

}  // namespace MConfig
