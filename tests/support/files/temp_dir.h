// A folder of the test's own, removed with all that is in it.
#pragma once

#include <string>
#include <string_view>

namespace test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Without a trailing slash.
    const std::string& Path() const { return m_path; }
    std::string File(std::string_view name) const { return m_path + "/" + std::string(name); }

    // Makes the folders on the way, and answers the file's path.
    std::string Write(std::string_view name, std::string_view contents) const;
    // Empty for a missing file.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::string m_path;
};

}  // namespace test
