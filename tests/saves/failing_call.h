// Makes one file call of this thread fail, or keeps the paths that they name. The program is linked with those calls
// wrapped.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace test {

class FailingCall {
public:
    // The first call from now on has number 0.
    explicit FailingCall(int number);
    ~FailingCall();

    // Counts a call, and answers whether it is the one.
    static bool Strikes(const char* call);
    // Empty while there were not so many calls.
    const std::string& Struck() const { return m_struck; }

private:
    int m_callsToGo;
    std::string m_struck;
};

// Keeps the paths that the file calls of this thread name while it lives: those that look for, open, make or rename a
// file.
class NamedPaths {
public:
    NamedPaths();
    ~NamedPaths();

    static void Note(std::initializer_list<const char*> paths);
    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    std::vector<std::string> m_paths;
};

}  // namespace test
