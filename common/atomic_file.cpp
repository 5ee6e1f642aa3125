#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "common/unique_fd.h"

namespace common {
namespace {

bool WriteAll(int fd, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

bool ReadAll(int fd, std::span<uint8_t> out) {
    while (!out.empty()) {
        const ssize_t got = ::read(fd, out.data(), out.size());
        if (got < 0 && errno == EINTR) continue;
        if (got == 0) errno = EIO;  // the file was cut while it was read
        if (got <= 0) return false;
        out = out.subspan(got);
    }
    return true;
}

// The files that stores found there and could not read. Stores may live on any thread.
class KeptFiles {
public:
    // Answers whether the file was not kept before.
    bool Keep(const std::string& path) {
        const std::lock_guard lock(m_lock);
        return m_paths.insert(path).second;
    }

    void Release(const std::string& path) {
        const std::lock_guard lock(m_lock);
        m_paths.erase(path);
    }

    bool Holds(const std::string& path) const {
        const std::lock_guard lock(m_lock);
        return m_paths.contains(path);
    }

private:
    mutable std::mutex m_lock;
    std::set<std::string> m_paths;
};

KeptFiles& Kept() {
    static auto* const kept = new KeptFiles;
    return *kept;
}

std::optional<Bytes> Fail(ReadFailure* failure, ReadFailure why) {
    if (failure) *failure = why;
    return std::nullopt;
}

// A link whose target is not there. Replacing it would put a new file where the link was, and the file that it
// stood for, on a disk that is not mounted now or in a folder that was moved, would be lost to the next run.
bool IsLinkToNothing(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace

std::string UnreadReason(int error) {
    switch (error) {
        case EINVAL: return "not a regular file";  // as OpenRegularFile says it
        case ENOLINK: return "a link to nothing";
        case EFBIG: return "larger than " + std::to_string(kSaveReadLimit >> 20) + " MiB, far more than a save holds";
        default: return std::strerror(error);
    }
}

bool WriteFileAtomically(const std::string& path, ByteView contents, FileAccess access) {
    if (IsKeptUnread(path)) {
        errno = EACCES;
        return false;
    }
    std::string temporary = path + ".XXXXXX";
    UniqueFd file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return false;

    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const bool replaced = ::fchmod(file.Get(), mode) == 0 && WriteAll(file.Get(), contents) &&
                          ::fsync(file.Get()) == 0 && file.Close() && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) ::unlink(temporary.c_str());
    return replaced;
}

UniqueFd OpenRegularFile(const std::string& path, int flags, struct stat* status) {
    struct stat ownStatus {};
    if (!status) status = &ownStatus;
    // Without O_NONBLOCK a pipe in the file's place would hold the open until something writes to it.
    UniqueFd file(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
    if (!file || ::fstat(file.Get(), status) != 0) return {};
    if (!S_ISREG(status->st_mode)) {
        errno = S_ISDIR(status->st_mode) ? EISDIR : EINVAL;
        return {};
    }
    const int statusFlags = ::fcntl(file.Get(), F_GETFL);
    if (statusFlags < 0 || ::fcntl(file.Get(), F_SETFL, statusFlags & ~O_NONBLOCK) != 0) return {};
    return file;
}

std::optional<Bytes> ReadWholeFile(const std::string& path, ReadFailure* failure, size_t limit) {
    struct stat status {};
    const UniqueFd file = OpenRegularFile(path, O_RDONLY, &status);
    if (!file && errno == ENOENT && IsLinkToNothing(path)) {
        errno = ENOLINK;
        return Fail(failure, ReadFailure::Unreadable);
    }
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return Fail(failure, ReadFailure::Missing);
    if (!file) return Fail(failure, ReadFailure::Unreadable);
    if (static_cast<uintmax_t>(status.st_size) > limit) {
        errno = EFBIG;
        return Fail(failure, ReadFailure::Unreadable);
    }

    Bytes contents(status.st_size);
    if (!ReadAll(file.Get(), contents)) return Fail(failure, ReadFailure::Unreadable);
    return contents;
}

std::optional<Bytes> ReadStoredFile(const std::string& path, std::string& unreadLine) {
    unreadLine.clear();
    ReadFailure failure = ReadFailure::Missing;
    std::optional<Bytes> contents = ReadWholeFile(path, &failure);
    if (contents || failure == ReadFailure::Missing) {
        Kept().Release(path);
    } else if (const int error = errno; Kept().Keep(path)) {
        unreadLine = path + " cannot be read (" + UnreadReason(error) + "): it is kept as it is, and not saved over";
    }
    return contents;
}

bool IsKeptUnread(const std::string& path) {
    return Kept().Holds(path);
}

}  // namespace common
