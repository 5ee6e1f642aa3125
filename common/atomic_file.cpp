#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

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
        if (got <= 0) return false;
        out = out.subspan(got);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, ByteView contents, FileAccess access) {
    std::string temporary = path + ".XXXXXX";
    UniqueFd file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file) return false;

    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const bool replaced = ::fchmod(file.Get(), mode) == 0 && WriteAll(file.Get(), contents) &&
                          ::fsync(file.Get()) == 0 && file.Close() && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) ::unlink(temporary.c_str());
    return replaced;
}

std::optional<Bytes> ReadWholeFile(const std::string& path) {
    // Without O_NONBLOCK a pipe in the file's place would hold the open until something writes to it.
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    Bytes contents(status.st_size);
    if (!ReadAll(file.Get(), contents)) return std::nullopt;
    return contents;
}

}  // namespace common
