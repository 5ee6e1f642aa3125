// One of the three compressed blocks of an update patch, read from its start onwards.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "common/bytes.h"

namespace update {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Logs the message under the updater's tag.
void Report(const std::string& message);

class PatchBlock {
public:
    // Reports why it fails.
    bool Open(const std::string& path, int64_t offset);

    // False unless that many bytes are left. Memory is taken only as bytes arrive, whatever the count claims.
    bool AppendTo(common::Bytes& out, size_t count);

private:
    struct StreamCloser {
        void operator()(void* stream) const;
    };

    File m_file;
    std::unique_ptr<void, StreamCloser> m_stream;
};

}  // namespace update
