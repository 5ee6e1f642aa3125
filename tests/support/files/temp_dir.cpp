/*
 * Creates a uniquely named folder under the system's temporary path, reads and writes files in it
 * by relative name, and deletes the tree on destruction.
 */
#include "tests/support/files/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

TempDir::TempDir() : m_path(fs::temp_directory_path() / "kestr-test-XXXXXX") {
    // mkdtemp overwrites the six X's in place, so m_path then holds the real name.
    if (!::mkdtemp(m_path.data())) std::abort();
}

TempDir::~TempDir() {
    // With an error code, a file system failure does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view contents) const {
    const fs::path path = File(name);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

std::string TempDir::Read(std::string_view name) const {
    std::ostringstream contents;
    contents << std::ifstream(File(name), std::ios::binary).rdbuf();
    return contents.str();
}

bool TempDir::Has(std::string_view name) const {
    return fs::exists(File(name));
}

}  // namespace test
