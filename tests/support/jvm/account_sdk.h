// A look inside the host's account SDK, for tests with a JVM in which it has been started.
#pragma once

#include <string>

namespace test {

// The digits of the picture code now on offer; empty without one.
std::string OfferedCode();

// Returns once the SDK's thread has given every answer that it owes, without draining the main-thread queue.
void AwaitSdk();

}  // namespace test
