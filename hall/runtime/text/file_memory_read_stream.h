// The bytes that the INI parser reads, from a file or from memory.
#pragma once

#include <string>
#include <string_view>

#include "common/atomic_file.h"

namespace LxGame {

class FileMemoryReadStream {
public:
    explicit FileMemoryReadStream(const char* path) {
        const auto content = common::ReadWholeFile(path);
        m_failed = !content;
        if (content) m_bytes = common::AsText(*content);
    }

    FileMemoryReadStream(const unsigned char* data, int length) : m_failed(!data || length <= 0) {
        if (!m_failed) m_bytes.assign(data, data + length);
    }

    bool Failed() const { return m_failed; }
    bool IsEnd() const { return m_position == m_bytes.size(); }
    // The bytes are all in memory, so this only goes back to the first.
    void Close() { m_position = 0; }

    // Both answer 0 at the end.
    char Peek() const { return m_bytes[m_position]; }
    char Get() { return IsEnd() ? '\0' : m_bytes[m_position++]; }

    // Up to the first of the stop bytes, which stays unread, or to the end.
    std::string GetUntil(std::string_view stops) {
        std::string run;
        while (!IsEnd() && !NextIsOneOf(stops)) run += Get();
        return run;
    }

    void Skip(std::string_view bytes) {
        while (!IsEnd() && NextIsOneOf(bytes)) Get();
    }

private:
    bool NextIsOneOf(std::string_view bytes) const { return bytes.find(Peek()) != std::string_view::npos; }

    std::string m_bytes;
    size_t m_position = 0;
    bool m_failed = false;
};

}  // namespace LxGame
