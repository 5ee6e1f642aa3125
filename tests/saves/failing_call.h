// Makes one file call of this thread fail. The program is linked with those calls wrapped.
#pragma once

#include <string>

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

}  // namespace test
