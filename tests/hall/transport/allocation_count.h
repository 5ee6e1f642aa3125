// Counts the calling thread's uses of operator new, which this test program replaces for the purpose.
#pragma once

#include <cstddef>

namespace test {

size_t AllocationCount();

}  // namespace test
