// Whole-file reads, and writes that leave either the old file or the new one.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "common/bytes.h"
#include "common/unique_fd.h"

namespace common {

enum class FileAccess { Shared, OwnerOnly };

// Writes under a temporary name, syncs and renames. On failure the file at `path` is as it was. A file that is kept
// unread (see ReadStoredFile) is not replaced.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, ByteView contents,
                                       FileAccess access = FileAccess::Shared);

// Why a whole file could not be read.
enum class ReadFailure {
    Missing,     // nothing is at the path
    Unreadable,  // something is, and it cannot be read to its end: no right to read it, a folder, a link to
                 // nothing (errno ENOLINK), a failed read, or one above the bound
};

// Why a file could not be read, from the errno of its failed read, for a line that names it.
std::string UnreadReason(int error);

// Opens the path with open(2)'s `flags` only when it is a regular file, and without waiting, as an open of a FIFO
// would for its other end: anything else is refused, with errno EISDIR for a folder and EINVAL for the rest. The file
// is then read and written as usual. `status`, when given, is the file's as it was opened.
UniqueFd OpenRegularFile(const std::string& path, int flags, struct stat* status = nullptr);

// The most that a whole read takes in, by the kind of file, each far above what such a file holds. A file above its
// bound is not read: it counts as one that cannot be read, with errno EFBIG.
inline constexpr size_t kSaveReadLimit = size_t{16} << 20;     // a save, or a copy of the servers' data
inline constexpr size_t kLayoutReadLimit = size_t{16} << 20;   // a layout, a sheet or a text of the install
inline constexpr size_t kPictureReadLimit = size_t{64} << 20;  // a picture: a side of at most 8192 pixels
inline constexpr size_t kSoundReadLimit = size_t{16} << 20;    // a sound effect, decoded whole: minutes of sound
inline constexpr size_t kMusicReadLimit = size_t{64} << 20;    // a track of music, streamed as it plays: hours of it
inline constexpr size_t kPackageReadLimit = UINT32_MAX;        // an app package, whose offsets are 32-bit

// Nothing when the path is not a regular file that can be read to its end; `failure`, when given, then says why.
std::optional<Bytes> ReadWholeFile(const std::string& path, ReadFailure* failure = nullptr,
                                   size_t limit = kSaveReadLimit);

// The read of a store that writes its file back later. A file that is there and cannot be read, or is above the bound
// of a save, is kept as it is: until a later read of it succeeds or finds it gone, WriteFileAtomically refuses to
// replace it, since what it holds would be lost. `unreadLine` is then a line that names the file and says why, for
// the first such read only; else it is emptied.
std::optional<Bytes> ReadStoredFile(const std::string& path, std::string& unreadLine);

// Whether the last read of a store found its file there and unreadable.
bool IsKeptUnread(const std::string& path);

}  // namespace common
