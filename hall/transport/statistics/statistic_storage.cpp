// The file: the plain length (32 bits, little-endian), then the cipher text of the account number, the count, and
// each record behind its length (all big-endian).
#include "hall/transport/statistics/statistic_storage.h"

#include <cstdio>

#include "common/atomic_file.h"
#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/settings.h"
#include "common/tea.h"
#include "hall/api/system_api.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

constexpr const char* kFileName = "SIStorg.dat";
constexpr const char* kLogTag = "StatisticInfoStorage";

std::array<uint8_t, common::tea::kKeySize> FileKey() {
    std::array<uint8_t, common::tea::kKeySize> key{};
    const std::string& text = common::GetSettings().statisticsFileKey;
    std::copy_n(text.begin(), std::min(text.size(), key.size()), key.begin());
    return key;
}

std::optional<common::Bytes> Decipher(common::ByteView file) {
    common::ByteReader reader(file, common::ByteOrder::Little);
    const uint32_t plainLength = reader.U32();
    std::optional<common::Bytes> plain = common::tea::Decrypt(reader.TakeRest(), FileKey());
    if (!plain || plain->size() != plainLength) return std::nullopt;
    return plain;
}

}  // namespace

void CStatisticInfoStorage::WriteStatisticInfo(uint32_t uin, std::span<const tagReportBuffer> queue) {
    if (queue.empty() || !HasSaveDirectory()) return;
    common::ByteWriter plain;
    plain.U32(uin).U32(queue.size());
    for (const tagReportBuffer& record : queue) plain.U32(record.data.size()).Put(record.data);

    common::ByteWriter file(common::ByteOrder::Little);
    file.U32(plain.Size()).Put(common::tea::Encrypt(plain.View(), FileKey()));
    Write(SaveFilePath(kFileName), file.View());
}

bool CStatisticInfoStorage::ReadStatisticInfo(uint32_t& uin, std::vector<tagReportBuffer>& queue) {
    if (!HasSaveDirectory()) return false;
    const std::optional<common::Bytes> file = ReadAndClearFile(SaveFilePath(kFileName));
    const std::optional<common::Bytes> plain = file ? Decipher(*file) : std::nullopt;
    if (!plain) return false;

    common::ByteReader reader(*plain);
    const uint32_t storedUin = reader.U32();
    std::vector<tagReportBuffer> records;
    for (uint32_t left = reader.U32(); left > 0 && reader.Ok(); --left) {
        const common::ByteView data = reader.Take(reader.U32());
        records.push_back({.data = {data.begin(), data.end()}});
    }
    if (!reader.Ok()) return false;

    uin = storedUin;
    queue.insert(queue.end(), records.begin(), records.end());
    return true;
}

void CStatisticInfoStorage::Write(const std::string& path, common::ByteView contents) {
    if (common::WriteFileAtomically(path, contents) || !common::IsKeptUnread(path)) return;
    platform::LogError(kLogTag, path + " is not saved over, as it could not be read");
}

// A file that cannot be read is left as it is, with what it holds.
std::optional<common::Bytes> CStatisticInfoStorage::ReadAndClearFile(const std::string& path) {
    std::string unread;
    std::optional<common::Bytes> contents = common::ReadStoredFile(path, unread);
    if (!unread.empty()) platform::LogError(kLogTag, unread);
    if (!contents || !ClearFile(path)) return std::nullopt;
    return contents;
}

// Opening for writing empties the file; closing it cannot undo that.
bool CStatisticInfoStorage::ClearFile(const std::string& path) {
    if (common::IsKeptUnread(path)) return false;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fclose(file);
    return true;
}

}  // namespace LxGame
