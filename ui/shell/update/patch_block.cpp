/*
 * Unpacks one bzip2 stream that starts somewhere inside a file. Open seeks to the start and
 * attaches the decompressor, and successive AppendTo calls then continue where the last one
 * stopped. AppendTo uses the stream unchecked, so Open must have succeeded first.
 */
#include "ui/shell/update/patch_block.h"

#include <bzlib.h>

#include "common/strings.h"
#include "platform/log/log.h"

namespace update {
namespace {

constexpr size_t kChunkSize = 64 * 1024;

}  // namespace

void Report(const std::string& message) {
    platform::Log(platform::LogLevel::Info, "apkRestore", message);
}

void PatchBlock::StreamCloser::operator()(void* stream) const {
    int status = BZ_OK;
    // This releases only the decompressor. The file is closed by m_file, which is declared before
    // the stream and so destroyed after it.
    BZ2_bzReadClose(&status, stream);
}

bool PatchBlock::Open(const std::string& path, int64_t offset) {
    m_file.reset(std::fopen(path.c_str(), "rb"));
    if (!m_file) {
        Report("fopen(" + path + ")");
    } else if (fseeko(m_file.get(), offset, SEEK_SET) != 0) {
        Report("fseeko(" + path + ", " + std::to_string(offset) + ")");
    } else {
        int status = BZ_OK;
        m_stream.reset(BZ2_bzReadOpen(&status, m_file.get(), /*verbosity=*/0, /*small=*/0, nullptr, 0));
        if (!m_stream) Report(common::Format("BZ2_bzReadOpen, bz2err = %d", status));
    }
    return m_stream != nullptr;
}

bool PatchBlock::AppendTo(common::Bytes& out, size_t count) {
    // A count of 150000 is read as 65536, 65536 and 18928 bytes; a count of 0 succeeds without
    // reading.
    for (const size_t end = out.size() + count; out.size() < end;) {
        const int chunk = static_cast<int>(std::min(end - out.size(), kChunkSize));
        out.resize(out.size() + chunk);
        int status = BZ_OK;
        const int arrived = BZ2_bzRead(&status, m_stream.get(), out.data() + out.size() - chunk, chunk);
        // The end of the stream may come with the last full chunk, so it only counts as a failure
        // when bytes are missing.
        if (arrived != chunk || (status != BZ_OK && status != BZ_STREAM_END)) return false;
    }
    return true;
}

}  // namespace update
