// Puts a chunked HTTP body together, wherever the stream happens to be cut.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace LxGame {

class CChunkedDecoder {
public:
    enum class Result { NeedMore, Complete, Malformed };

    // Complete once the size line of the zero chunk has been read; trailers are not looked at.
    Result Feed(std::span<const uint8_t> data);
    std::vector<uint8_t> TakeBody() { return std::move(m_body); }

private:
    Result EndLine();

    std::vector<uint8_t> m_body;
    std::string m_line;
    uint32_t m_leaveLen = 0;    // of the current chunk's data
    bool m_afterChunk = false;  // the next line is the empty one that ends a chunk
};

}  // namespace LxGame
