/*
 * Stands between the program and its file calls: a wrapped call that names paths first notes them
 * with the living NamedPaths, then may be refused by UnreadableFile, then is counted by
 * FailingCall, and otherwise goes on to the real function. The three kinds of object are reached
 * through thread-local pointers that their constructors set and their destructors clear, so a test
 * switches each on by scope. A struck write puts down half of its bytes first, and a struck close
 * or fclose really closes, so the caller meets partial data without a leaked descriptor.
 */
#include "tests/saves/failing_call.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace test {
namespace {

// One slot for each kind and thread: a second object of the same kind would take the slot over,
// and the end of either clears it. An object must also end on the thread that made it.
thread_local FailingCall* g_armed = nullptr;
thread_local NamedPaths* g_watching = nullptr;
thread_local UnreadableFile* g_unreadable = nullptr;

}  // namespace

FailingCall::FailingCall(int number) : m_callsToGo(number) {
    g_armed = this;
}

FailingCall::~FailingCall() {
    g_armed = nullptr;
}

bool FailingCall::Strikes(const char* call) {
    // With number 2 the calls see 2, 1 and 0, so the third is struck. The count then goes below
    // zero, and later calls pass.
    if (!g_armed || g_armed->m_callsToGo-- != 0) return false;
    g_armed->m_struck = call;
    errno = EIO;
    return true;
}

NamedPaths::NamedPaths() {
    g_watching = this;
}

NamedPaths::~NamedPaths() {
    g_watching = nullptr;
}

void NamedPaths::Note(std::initializer_list<const char*> paths) {
    if (!g_watching) return;
    // A string cannot be built from a null pointer, so a null path is kept as an empty one.
    for (const char* path : paths) g_watching->m_paths.emplace_back(path ? path : "");
}

UnreadableFile::UnreadableFile(std::string path) : m_path(std::move(path)) {
    g_unreadable = this;
}

UnreadableFile::~UnreadableFile() {
    g_unreadable = nullptr;
}

bool UnreadableFile::Refuses(std::string_view call, const char* path, const char* /*second*/) {
    // The macro asks this for mkostemp and rename too, and they pass here. The unused parameter is
    // there to take the second path of rename.
    if (call != "open" && call != "fopen") return false;
    if (!g_unreadable || !path || g_unreadable->m_path != path) return false;
    // A refused open returns before FailingCall is asked, so it does not use up a number.
    errno = EACCES;
    return true;
}

}  // namespace test

// `whenStruck` is the answer of the failing call, and may do a part of its work first; an open of an unreadable file
// answers it too. What follows it are the paths that the call names.
#define WRAP(Result, name, parameters, arguments, whenStruck, ...)                            \
    extern "C" Result __real_##name parameters;                                               \
    extern "C" Result __wrap_##name parameters {                                              \
        __VA_OPT__(test::NamedPaths::Note({__VA_ARGS__});)                                    \
        __VA_OPT__(if (test::UnreadableFile::Refuses(#name, __VA_ARGS__)) return whenStruck;) \
        return test::FailingCall::Strikes(#name) ? (whenStruck) : __real_##name arguments;    \
    }

// clang-format off
WRAP(int, open, (const char* path, int flags, mode_t mode), (path, flags, mode), -1, path)
WRAP(int, mkostemp, (char* pattern, int flags), (pattern, flags), -1, pattern)
WRAP(int, fstat, (int fd, struct stat* status), (fd, status), -1)
WRAP(int, fchmod, (int fd, mode_t mode), (fd, mode), -1)
WRAP(ssize_t, read, (int fd, void* bytes, size_t size), (fd, bytes, size), -1)
WRAP(ssize_t, write, (int fd, const void* bytes, size_t size), (fd, bytes, size), (__real_write(fd, bytes, size / 2), -1))
WRAP(int, fsync, (int fd), (fd), -1)
WRAP(int, close, (int fd), (fd), (__real_close(fd), -1))
WRAP(int, rename, (const char* from, const char* to), (from, to), -1, from, to)
WRAP(FILE*, fopen, (const char* path, const char* mode), (path, mode), nullptr, path)
WRAP(size_t, fread, (void* bytes, size_t size, size_t count, FILE* file), (bytes, size, count, file), 0)
WRAP(size_t, fwrite, (const void* bytes, size_t size, size_t count, FILE* file), (bytes, size, count, file), 0)
WRAP(int, fclose, (FILE* file), (file), (__real_fclose(file), EOF))
// clang-format on

// Only watched: whether a file is there decides whether it is read at all.
extern "C" int __real_access(const char* path, int mode);
// Not counted by FailingCall, so a check for a file does not shift the number of the call to
// strike.
extern "C" int __wrap_access(const char* path, int mode) {
    test::NamedPaths::Note({path});
    return __real_access(path, mode);
}
