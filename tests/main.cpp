// The entry point of every test program, and the sanitizers' settings for it.
#include <gmock/gmock.h>

#include <filesystem>

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// A JVM never frees what it allocates at start, and it moves thread-local storage in ways that the leak check trips on.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libjimage.so\nleak:libnio.so\nleak:libnet.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The KESTR_* paths are relative to the program's folder.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    return RUN_ALL_TESTS();
}
