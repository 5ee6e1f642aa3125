// Collects the device log while it exists.
#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace test {

// Installs itself as the log sink for its lifetime and stores each line as "tag: text", with error
// lines copied to a second list that can be emptied on its own. The sink holds a pointer to this
// object, so the destructor has to replace it. One mutex guards both lists, which lets a test read
// while other threads log.
class LogCapture {
public:
    LogCapture() {
        platform::SetLogSink([this](platform::LogLevel level, std::string_view tag, std::string_view text) {
            const std::lock_guard lock(m_mutex);
            m_lines.push_back(std::string(tag) + ": " + std::string(text));
            if (level == platform::LogLevel::Error) m_errors.push_back(m_lines.back());
        });
    }
    ~LogCapture() { platform::SetLogSink({}); }

    std::vector<std::string> Lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }
    std::vector<std::string> Errors() const {
        const std::lock_guard lock(m_mutex);
        return m_errors;
    }
    // For errors that a test expects.
    std::vector<std::string> TakeErrors() {
        const std::lock_guard lock(m_mutex);
        // Reading and emptying share one lock, so an error that arrives meanwhile stays for the
        // next call.
        return std::exchange(m_errors, {});
    }
    // Keeps the errors.
    void ForgetLines() {
        const std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
};

}  // namespace test
