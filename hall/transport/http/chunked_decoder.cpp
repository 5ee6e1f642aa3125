#include "hall/transport/http/chunked_decoder.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/byte_reader.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "hall/api/nox_logger.h"

namespace LxGame {
namespace {

constexpr size_t kMaxLineLength = 100;  // with its carriage return

// A size line is hexadecimal digits, perhaps with extensions behind a semicolon.
std::optional<uint32_t> HexStringToInt(std::string_view line) {
    return common::ParseNumber<uint32_t>(common::Trim(line.substr(0, line.find(';'))), 16);
}

}  // namespace

CChunkedDecoder::Result CChunkedDecoder::Feed(std::span<const uint8_t> data) {
    common::ByteReader reader(data);
    INoxLogger* log = GetNoxLoggerInstance();
    log->OutputTraceLog("nLength:%zu nPos:%d", data.size(), 0);
    while (reader.Remaining() > 0) {
        const size_t position = data.size() - reader.Remaining();
        if (m_leaveLen > 0) {
            log->OutputTraceLog("nPos:%zu nLength:%zu", position, data.size());
            const common::ByteView piece = reader.Take(std::min<size_t>(m_leaveLen, reader.Remaining()));
            m_body.insert(m_body.end(), piece.begin(), piece.end());
            m_leaveLen -= piece.size();
            log->OutputTraceLog("m_leaveLen:%u lastPos:%zu bodylenth:%zu", m_leaveLen, position, m_body.size());
        } else if (const char next = reader.Read<char>(); next == '\n') {
            if (const Result result = EndLine(); result != Result::NeedMore) return result;
        } else if (m_line.size() < kMaxLineLength) {
            m_line += next;
        } else {
            log->OutputTraceLog("%s", m_body.empty() ? "nEnd >= sizeof(chunksize))" : "nEnd >= sizeof(chunksize)) 2");
            return Result::Malformed;
        }
    }
    return Result::NeedMore;
}

CChunkedDecoder::Result CChunkedDecoder::EndLine() {
    const std::string line = std::exchange(m_line, {});
    if (std::exchange(m_afterChunk, false)) return line == "\r" ? Result::NeedMore : Result::Malformed;

    const std::optional<uint32_t> size = HexStringToInt(line);
    if (!size) {
        GetNoxLoggerInstance()->OutputTraceLog("nEnd:%zu", line.size());
        return Result::Malformed;
    }
    GetNoxLoggerInstance()->OutputTraceLog("curSize:%u", *size);
    m_leaveLen = *size;
    m_afterChunk = true;
    return *size == 0 ? Result::Complete : Result::NeedMore;
}

}  // namespace LxGame
