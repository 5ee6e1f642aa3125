// A real JVM inside the test program, with the host's classes and JNI checking on.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/java/object.h"

namespace test {

// gJavaVM is set for the length of the test, and the host's native methods reach the code under test. A JNI warning
// fails the test. A process can have only one JVM, so Java statics outlast the test.
class JvmTest : public testing::Test {
protected:
    JvmTest();
    ~JvmTest() override;

    // Drains the main-thread queue until the condition holds, for answers from Java threads. False after ten seconds.
    static bool DrainUntil(const std::function<bool()>& condition);
};

}  // namespace test
