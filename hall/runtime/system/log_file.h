// The hall's log file: one line a message, stamped with the time of day and flushed at once.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace LxGame {

class NTMLog {
public:
    // Replaces the file. When it cannot be created, every line is dropped.
    explicit NTMLog(const char* path) : m_stream(path ? path : "log.txt") {}
    // No file at all: every line is dropped, as when it cannot be created.
    NTMLog() = default;

    void WriteTraceOut(std::string_view message) { WriteLine("TRACE", message); }
    void WriteErrOut(std::string_view message) { WriteLine("ERROR", message); }

    // The local hour, minute and second, each padded with a space to two characters.
    static std::string GetTime(char separator = ':');

private:
    void WriteLine(std::string_view kind, std::string_view message);

    std::ofstream m_stream;
};

}  // namespace LxGame
