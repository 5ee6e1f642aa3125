/*
 * Calls Java from native code through the jni wrappers, with the method signature choosing how
 * arguments and the result are converted. A call that fails gives an empty result and does not
 * throw. The last tests need no VM: they cover the guard around native code and the queue that
 * carries work to the main thread.
 */
#include <csignal>
#include <thread>

#include "platform/java/main_thread_queue.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/log_capture.h"

namespace {

using JavaCalls = test::JvmTest;

TEST_F(JavaCalls, CarryArgumentsAndResultsOfEachKind) {
    // The length is given because the text contains a zero byte: 9 + 1 + 4 = 14 bytes. Java counts
    // UTF-16 units, two for the card, so its length is 3 + 1 + 2 = 6.
    const std::string text("斗地主\0🃏", 14);
    const jni::Class string = jni::Class::Find("java/lang/String");
    const jni::Object made = string.New("([BLjava/lang/String;)V", common::AsBytes(text), "UTF-8");

    EXPECT_EQ(made.Call<int>("length", "()I"), 6);
    EXPECT_EQ(made.Call<std::string>("toString", "()Ljava/lang/String;"), text);
    EXPECT_EQ(made.Call<bool>("equals", "(Ljava/lang/Object;)Z", text), true);
    EXPECT_EQ(made.Call<common::Bytes>("getBytes", "(Ljava/lang/String;)[B", "UTF-8")->size(), text.size());

    const jni::Class math = jni::Class::Find("java/lang/Math");
    EXPECT_EQ(math.Call<int64_t>("addExact", "(JJ)J", int64_t{1} << 40, int64_t{-1}), (int64_t{1} << 40) - 1);
    EXPECT_EQ(math.Call<float>("abs", "(F)F", -1.5f), 1.5f);
}

TEST_F(JavaCalls, FailHarmlessly) {
    const test::LogCapture log;
    const jni::Class integer = jni::Class::Find("java/lang/Integer");

    EXPECT_FALSE(jni::Class::Find("no/Such").Call("run", "()V"));
    EXPECT_FALSE(integer.Call("noSuch", "()V"));
    EXPECT_EQ(integer.Call<int>("parseInt", "(Ljava/lang/String;)I", "throws"), std::nullopt);
    EXPECT_FALSE(jni::Object().Call("notify", "()V"));
    EXPECT_EQ(log.Errors().size(), 3u);

    // An exception left pending by parseInt above would spoil this call, so its success shows that
    // it was cleared.
    EXPECT_EQ(integer.Call<int>("parseInt", "(Ljava/lang/String;)I", "42"), 42);
}

TEST_F(JavaCalls, WorkFromANativeThreadAndLeaveNoLocalReferences) {
    const jni::Class string = jni::Class::Find("java/lang/String");
    std::optional<std::string> last;
    // The class was found on another thread, so it must hold more than a local reference, which is
    // valid only on its own thread.
    std::thread([&] {
        for (int i = 0; i < 200; ++i) last = string.Call<std::string>("valueOf", "(I)Ljava/lang/String;", i);
    }).join();
    EXPECT_EQ(last, "199");
}

// As in any other test program, SIGTERM ends it at once. The VM's own handler would call exit() on one of its threads
// while the test runs on, and static objects would be destroyed under it.
TEST_F(JavaCalls, LeaveSigtermToEndTheProgramAtOnce) {
    // Runs the test program anew for the child instead of only forking, as a fork would not carry
    // over the VM's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::raise(SIGTERM);
            for (;;) std::this_thread::yield();
        },
        testing::KilledBySignal(SIGTERM), "");
}

TEST(JavaCallsWithoutAVm, DoNothing) {
    EXPECT_FALSE(jni::Class::Find("java/lang/System").Call("gc", "()V"));
}

TEST(NativeGuard, TurnsAnExceptionIntoZero) {
    const test::LogCapture log;
    // A C++ exception must not pass into Java's frames, so Guard catches it, logs one error and
    // returns the zero value.
    EXPECT_EQ(jni::Guard([] { return std::stoi("no number"); }), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(MainThreadQueue, RunsWorkInOrderAndDefersWhatItPosts) {
    std::string order;
    std::thread([&] {
        platform::PostToMainThread([&] {
            order += 'a';
            // Posted while the queue is being drained, so it waits for the next drain. Work that
            // keeps posting itself therefore cannot hold up a frame for ever.
            platform::PostToMainThread([&] { order += 'c'; });
        });
        platform::PostToMainThread([&] { order += 'b'; });
    }).join();

    EXPECT_EQ(order, "");
    platform::DrainMainThreadQueue();
    EXPECT_EQ(order, "ab");
    platform::DrainMainThreadQueue();
    EXPECT_EQ(order, "abc");
}

}  // namespace
