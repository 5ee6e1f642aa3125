// Whole-file reads, and writes that leave either the old file or the new one.
#pragma once

#include <optional>
#include <string>

#include "common/bytes.h"

namespace common {

enum class FileAccess { Shared, OwnerOnly };

// Writes under a temporary name, syncs and renames. On failure the file at `path` is as it was.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, ByteView contents,
                                       FileAccess access = FileAccess::Shared);

// Nothing when the path is not a regular file that can be read to its end.
std::optional<Bytes> ReadWholeFile(const std::string& path);

}  // namespace common
