// One plain line for each thing that happens at the servers. No line holds a key or a signature.
#pragma once

#include <functional>
#include <string>

namespace practice {

class Journal {
public:
    using Sink = std::function<void(const std::string& line)>;

    explicit Journal(Sink sink) : m_sink(std::move(sink)) {}

    // Control characters, which a player's text may hold, become blanks.
    [[gnu::format(printf, 2, 3)]] void Note(const char* format, ...) const;

private:
    Sink m_sink;
};

}  // namespace practice
