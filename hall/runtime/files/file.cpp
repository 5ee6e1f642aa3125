#include "hall/runtime/files/file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "common/atomic_file.h"

namespace LxGame {
namespace {

// Nothing for a file beyond 32 bits.
std::optional<uint32_t> SizeOfFile(const struct stat& status) {
    if (status.st_size > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(status.st_size);
}

// The flags of open(2) that stdio gives the mode; nothing for a mode that it refuses.
std::optional<int> OpenFlagsOf(const std::string& mode) {
    const bool both = mode.find('+') != std::string::npos;
    switch (mode[0]) {
        case 'r': return both ? O_RDWR : O_RDONLY;
        case 'w': return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        case 'a': return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        default: return std::nullopt;
    }
}

}  // namespace

CFile::CFile(std::string name, std::string mode) : m_name(std::move(name)), m_mode(std::move(mode)) {}

bool CFile::OpenFile() {
    if (m_name.empty() || m_mode.empty()) return false;
    // Only a regular file: a folder opens but cannot be read, and the open of a FIFO would wait for its other end.
    const auto flags = OpenFlagsOf(m_mode);
    struct stat status {};
    common::UniqueFd descriptor = flags ? common::OpenRegularFile(m_name, *flags, &status) : common::UniqueFd();
    if (!descriptor) return false;
    m_handle.reset(fdopen(descriptor.Get(), m_mode.c_str()));
    if (!m_handle) return false;
    descriptor.Release();
    const auto size = SizeOfFile(status);
    m_size = size.value_or(0);
    return size.has_value();
}

uint32_t CFile::Read(void* buffer, uint32_t length) {
    return m_handle ? static_cast<uint32_t>(std::fread(buffer, 1, length, m_handle.get())) : 0;
}

uint32_t CFile::Write(const void* buffer, uint32_t length) {
    return m_handle ? static_cast<uint32_t>(std::fwrite(buffer, 1, length, m_handle.get())) : 0;
}

bool CFile::Seek(long offset, int whence) {
    return m_handle && std::fseek(m_handle.get(), offset, whence) == 0;
}

long CFile::Tell() const {
    return m_handle ? std::ftell(m_handle.get()) : 0;
}

uint32_t ReadOnlyFile::Read(void* buffer, uint32_t length) {
    length = std::min(length, Size() - m_position);
    const uint32_t count = length > 0 ? ReadAt(m_position, buffer, length) : 0;
    m_position += count;
    return count;
}

bool ReadOnlyFile::Seek(long offset, int whence) {
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return false;
    const int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m_position : Size();
    if (offset < -origin || offset > Size() - origin) return false;
    m_position = static_cast<uint32_t>(origin + offset);
    return true;
}

const uint8_t* ReadOnlyFile::GetCurrPtr() const {
    const uint8_t* first = GetFilePtr();
    return first ? first + m_position : nullptr;
}

CFileMapped::~CFileMapped() {
    if (m_mapping) munmap(m_mapping, m_size);
}

bool CFileMapped::OpenFile() {
    if (m_mapping) return true;
    struct stat status {};
    const common::UniqueFd descriptor = common::OpenRegularFile(GetFileName(), O_RDONLY, &status);
    if (!descriptor) return false;
    const auto size = SizeOfFile(status);
    void* mapping = size ? mmap(nullptr, *size, PROT_READ, MAP_SHARED, descriptor.Get(), 0) : MAP_FAILED;
    if (mapping == MAP_FAILED) return false;
    m_mapping = static_cast<uint8_t*>(mapping);
    m_size = *size;
    return true;
}

uint32_t CFileMapped::ReadAt(uint32_t position, void* buffer, uint32_t length) {
    std::memcpy(buffer, m_mapping + position, length);
    return length;
}

CFileInLib::CFileInLib(IFile* container, uint32_t offset, uint32_t size, std::string name)
    : ReadOnlyFile(std::move(name)), m_container(TakeReference(container)), m_offset(offset), m_size(size) {}

bool CFileInLib::OpenFile() {
    return !GetFileName().empty() && m_container && uint64_t{m_offset} + m_size <= m_container->Size();
}

const uint8_t* CFileInLib::GetFilePtr() const {
    const uint8_t* first = m_container->GetFilePtr();
    return first ? first + m_offset : nullptr;
}

uint32_t CFileInLib::ReadAt(uint32_t position, void* buffer, uint32_t length) {
    return m_container->Seek(m_offset + position, SEEK_SET) ? m_container->Read(buffer, length) : 0;
}

FileRef OpenOrDrop(IFile* file) {
    FileRef owned(file);
    if (!owned->OpenFile()) return nullptr;
    return owned;
}

}  // namespace LxGame
