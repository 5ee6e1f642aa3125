// Counts one connection's traffic by the second. The texts are GBK and meant for the trace log.
#pragma once

#include <cstdint>
#include <string>

class CStatistics {
public:
    // Everything but the seconds counted.
    void Reset();
    void OnRecv(uint32_t bytes) { m_received.Count(bytes); }
    void OnSend(uint32_t bytes) { m_sent.Count(bytes); }

    // Closes at most one second. Answers its line when it saw traffic both ways, else nothing.
    std::string Update(uint32_t elapsedMilliseconds, unsigned index);
    std::string OutInfo() const;

private:
    struct Amount {
        uint32_t bytes = 0;
        uint32_t calls = 0;
    };

    struct Direction {
        Amount total, peak, thisSecond;
        uint32_t largestCall = 0;

        void Count(uint32_t bytes);
        void CloseSecond();
    };

    Direction m_received, m_sent;
    uint32_t m_milliseconds = 0;
    uint32_t m_seconds = 0;
};
