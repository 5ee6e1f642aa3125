/*
 * Turns resource names into full paths and file contents. The root and the writable folder are
 * stored with a trailing separator, so Find can simply join strings. Read goes through Find and
 * then loads the file under a size limit that depends on the name's ending. NameBeside works on
 * the text of names alone and does not look at the disk.
 */
#include "platform/engine/resources/file_paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "common/atomic_file.h"

namespace engine {
namespace {

std::string WithSeparator(std::string folder) {
    // An empty folder stays empty, since a lone slash would turn a relative name into an absolute
    // path.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// By the name's ending: what is not a picture is a layout, a sheet or a text.
size_t ReadLimitOf(std::string_view name) {
    constexpr std::string_view kPictureEndings[] = {".png", ".jpg", ".jpeg", ".bmp", ".gif"};
    const bool picture = std::ranges::any_of(kPictureEndings, [&](std::string_view ending) {
        // The length check comes first, because the subtraction would wrap for a shorter name.
        // Only the name is lowered, so the endings in the list must be lower case.
        return name.size() >= ending.size() &&
               std::ranges::equal(name.substr(name.size() - ending.size()), ending,
                                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    });
    return picture ? common::kPictureReadLimit : common::kLayoutReadLimit;
}

bool IsFile(const std::string& path) {
    // With an error code the query does not throw, and a path that cannot be examined counts as no
    // file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

FilePaths& FilePaths::Shared() {
    static auto* paths = new FilePaths;
    return *paths;
}

void FilePaths::SetResourceRoot(std::string folder) {
    m_resourceRoot = WithSeparator(std::move(folder));
}

void FilePaths::SetWritablePath(std::string folder) {
    m_writablePath = WithSeparator(std::move(folder));
}

std::string FilePaths::Find(std::string_view name) const {
    const std::string file(name);
    if (file.starts_with('/')) return IsFile(file) ? file : std::string();
    for (const std::string& folder : m_searchPaths) {
        // With root "res/", folder "hd" and file "a.png" this tries "res/hd/a.png"; the first hit
        // wins over later folders.
        if (auto path = m_resourceRoot + WithSeparator(folder) + file; IsFile(path)) return path;
    }
    const auto path = m_resourceRoot + file;
    return IsFile(path) ? path : std::string();
}

std::optional<std::string> FilePaths::Read(std::string_view name) const {
    const std::optional<common::Bytes> bytes = common::ReadWholeFile(Find(name), nullptr, ReadLimitOf(name));
    if (!bytes) return std::nullopt;
    return std::string(common::AsText(*bytes));
}

std::string NameBeside(std::string_view resource, std::string_view fileName) {
    const auto slash = resource.rfind('/');
    // Keeps the slash: "ui/menu.json" with "a.png" gives "ui/a.png", and a resource without a
    // folder gives just "a.png".
    const auto folder = slash == std::string_view::npos ? std::string_view() : resource.substr(0, slash + 1);
    return std::string(folder).append(fileName);
}

}  // namespace engine
