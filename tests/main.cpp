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

// The VM's own races, by its functions' names: an entry for its whole library would also hide a race on memory of ours
// in which the VM only does the copying, as a JNI call does with an array. With -Xrs the VM starts its attach listener
// at once, and at exit it closes the socket that the listener's thread opened and bound, with nothing between them that
// the sanitizer sees.
extern "C" const char* __tsan_default_suppressions() {
    return "race:^listener_cleanup\nrace:^LinuxAttachListener::\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The KESTR_* paths are relative to the program's folder.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    return RUN_ALL_TESTS();
}
