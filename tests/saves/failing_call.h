// Makes one file call of this thread fail, or keeps the paths that they name. The program is linked with those calls
// wrapped.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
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

// Makes every open of one path by this thread fail while it lives, as for a file at mode 000 or of another user's:
// it is there, and can still be renamed over or removed.
class UnreadableFile {
public:
    explicit UnreadableFile(std::string path);
    ~UnreadableFile();

    // Answers whether the call must fail, and then sets errno. Only the calls that open a file fail.
    static bool Refuses(std::string_view call, const char* path, const char* second = nullptr);

private:
    std::string m_path;
};

}  // namespace test
