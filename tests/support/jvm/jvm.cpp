#include "tests/support/jvm/jvm.h"

#include <dlfcn.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>
#include <utility>

#include "common/strings.h"
#include "platform/java/main_thread_queue.h"

// Tells System.loadLibrary("kestr") that the library is linked into this program.
extern "C" JNIEXPORT jint JNI_OnLoad_kestr(JavaVM*, void*) {
    return JNI_VERSION_1_8;
}

namespace test {
namespace {

std::mutex g_outputMutex;
std::string g_vmOutput;

[[gnu::format(printf, 2, 0)]] jint CollectVmOutput(FILE* stream, const char* format, va_list arguments) {
    const std::string text = common::FormatV(format, arguments);
    const std::lock_guard lock(g_outputMutex);
    g_vmOutput += text;
    return std::fputs(text.c_str(), stream);
}

JavaVM* CreateVm() {
    void* library = ::dlopen(KESTR_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!library) return nullptr;
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(::dlsym(library, "JNI_CreateJavaVM"));

    // The VM's periodic check of its signal handlers misfires while the process exits. Allowing user handlers turns it
    // off, but then the VM installs the ones that it needs only where a sanitizer has none.
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, SIG_DFL);

    const auto option = [](const char* text, void* extra = nullptr) {
        return JavaVMOption{const_cast<char*>(text), extra};
    };
    // With -Xrs the VM leaves SIGTERM, SIGINT and SIGHUP alone, and they end the program at once, as they end any other
    // test program. Its own handlers would call exit() on a thread of the VM's while the test runs on here.
    JavaVMOption options[] = {option("-Djava.class.path=" KESTR_HOST_CLASSES),
                              option("-Xcheck:jni"),
                              option("-Xint"),
                              option("-XX:+UseSerialGC"),
                              option("-XX:-UsePerfData"),
                              option("-XX:+AllowUserSignalHandlers"),
                              option("-Xrs"),
                              option("vfprintf", reinterpret_cast<void*>(CollectVmOutput))};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return create(&vm, &env, &arguments) == JNI_OK ? vm : nullptr;
}

}  // namespace

JvmTest::JvmTest() {
    static JavaVM* const vm = CreateVm();
    gJavaVM = vm;
    EXPECT_TRUE(jni::Class::Find("com/norvane/vistro/kestr/NativeLibrary").Call("load", "()V"));
}

JvmTest::~JvmTest() {
    platform::ClearMainThreadQueue();
    gJavaVM = nullptr;
    const std::lock_guard lock(g_outputMutex);
    EXPECT_EQ(std::exchange(g_vmOutput, {}), "");
}

bool JvmTest::DrainUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (platform::DrainMainThreadQueue(); !condition(); platform::DrainMainThreadQueue()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace test
