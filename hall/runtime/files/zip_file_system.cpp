#include "hall/runtime/files/zip_file_system.h"

#include <algorithm>
#include <string_view>

#include "common/atomic_file.h"
#include "hall/runtime/crypto/hashes.h"
#include "hall/runtime/files/file.h"
#include "hall/runtime/files/zip_records.h"

namespace LxGame {
namespace {

constexpr uint32_t kEndRecordSearchWindow = 65535;
constexpr std::string_view kEndRecordMark = "PK\5\6";
constexpr uint16_t kMaxNameLength = 259;
constexpr uint32_t kCrcChunk = 64 * 1024;

bool ReadAt(IFile& file, uint64_t position, void* buffer, uint32_t length) {
    return file.Seek(static_cast<long>(position), SEEK_SET) && file.Read(buffer, length) == length;
}

template <class Record>
std::optional<Record> ReadRecord(IFile& file, uint64_t position) {
    Record record;
    if (!ReadAt(file, position, &record, sizeof record)) return std::nullopt;
    if (record.signature != Record::kSignature) return std::nullopt;
    return record;
}

std::optional<std::string> ReadText(IFile& file, uint64_t position, uint32_t length) {
    std::string text(length, '\0');
    if (!ReadAt(file, position, text.data(), length)) return std::nullopt;
    return text;
}

// A comment may follow the record, so it is searched for from the end. At the very start of the
// container it would belong to an archive without entries, which does not count.
std::optional<uint64_t> LocateEndRecord(IFile& file) {
    const uint32_t window = std::min(file.Size(), kEndRecordSearchWindow);
    const uint64_t windowStart = file.Size() - window;
    const size_t hit = ReadText(file, windowStart, window).value_or("").rfind(kEndRecordMark);
    if (hit == std::string::npos || windowStart + hit == 0) return std::nullopt;
    return windowStart + hit;
}

// Reads the whole file, which is left at its start.
uint32_t Crc32Of(IFile& file) {
    std::string chunk(kCrcChunk, '\0');
    unsigned long crc = 0;
    file.Seek(0, SEEK_SET);
    while (const uint32_t length = file.Read(chunk.data(), kCrcChunk)) {
        crc = CRC32(crc, reinterpret_cast<const unsigned char*>(chunk.data()), static_cast<int>(length));
    }
    file.Seek(0, SEEK_SET);
    return static_cast<uint32_t>(crc);
}

}  // namespace

CFileSystemZip::CFileSystemZip(IFile* container, std::string workingDir)
    : m_container(TakeReference(container)), m_workingDir(std::move(workingDir)) {}

bool CFileSystemZip::OpenFileSystem() {
    const auto position = LocateEndRecord(*m_container);
    if (!position) return false;
    const auto record = ReadRecord<zip::EndRecord>(*m_container, *position);
    if (!record) return false;
    const uint64_t archiveSize = uint64_t{record->directoryOffset} + record->directorySize;
    if (*position < archiveSize) return false;

    m_archiveOffset = *position - archiveSize;
    m_cursor = m_archiveOffset + record->directoryOffset;
    m_directoryEnd = *position;
    return true;
}

std::string CFileSystemZip::GetAbsolutePath(const std::string& name) const {
    return m_workingDir + "/" + name + ".png";
}

bool CFileSystemZip::SetWorkingDir(const std::string& directory) {
    m_workingDir = directory;
    return true;
}

// A damaged entry reads as one that is not there.
FileRef CFileSystemZip::CreateLxGameFile(const std::string& name) {
    const std::string fullName = GetAbsolutePath(name);
    const auto stored = FindFileInfo(fullName);
    const auto data = stored ? LocateData(stored->localHeaderOffset) : std::nullopt;
    // No file of the install is larger: a bigger one is not even read for its check.
    if (!data || data->size == 0 || data->size > common::kPictureReadLimit) return nullptr;
    FileRef file = OpenOrDrop(new CFileInLib(m_container.get(), data->offset, data->size, fullName));
    if (!file || Crc32Of(*file) != stored->crc) return nullptr;
    return file;
}

std::string CFileSystemZip::WhyNotOpened(const std::string& name) {
    if (CreateLxGameFile(name)) return {};
    const std::string package = m_container->GetFileName();
    if (FindFileInfo(GetAbsolutePath(name))) return "it is damaged in " + package;
    // The walk ends on the first entry that cannot be read, which is the end record only in a sound directory.
    if (m_cursor != m_directoryEnd) return "the directory of " + package + " is damaged";
    return "it is not in " + package;
}

std::optional<CFileSystemZip::Stored> CFileSystemZip::FindFileInfo(const std::string& fullName) {
    while (!m_cache.contains(fullName)) {
        const auto entry = m_directoryEnded ? std::nullopt : GetCurrFileInfo();
        if (!entry) {
            m_directoryEnded = true;
            return std::nullopt;
        }
        if (entry->stored) m_cache.emplace(entry->name, *entry->stored);
        GoToNextFile(*entry);
    }
    return m_cache[fullName];
}

std::optional<CFileSystemZip::Entry> CFileSystemZip::GetCurrFileInfo() {
    const auto record = ReadRecord<zip::DirectoryEntry>(*m_container, m_cursor);
    if (!record || record->nameLength > kMaxNameLength) return std::nullopt;
    const auto name = ReadText(*m_container, m_cursor + sizeof *record, record->nameLength);
    if (!name) return std::nullopt;

    const uint32_t recordSize = sizeof *record + record->nameLength + record->extraLength + record->commentLength;
    // Copied first: a packed field is no place to bind a reference.
    const Stored stored{.localHeaderOffset = record->localHeaderOffset, .crc = record->crc};
    return Entry{.name = name->substr(0, name->find('\0')),
                 .stored = record->method == zip::kMethodStored ? std::optional(stored) : std::nullopt,
                 .recordSize = recordSize};
}

std::optional<CFileSystemZip::Extent> CFileSystemZip::LocateData(uint32_t localHeaderOffset) {
    const uint64_t position = m_archiveOffset + localHeaderOffset;
    const auto header = ReadRecord<zip::LocalHeader>(*m_container, position);
    if (!header) return std::nullopt;
    const uint64_t offset = position + sizeof *header + header->nameLength + header->extraLength;
    if (offset + header->size > m_container->Size()) return Extent{};
    return Extent{.offset = static_cast<uint32_t>(offset), .size = header->size};
}

}  // namespace LxGame
