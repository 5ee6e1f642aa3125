// Where the game's files are: resources to read, the folder to write in, and the app package.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FilePaths {
public:
    static FilePaths& Shared();

    void SetResourceRoot(std::string folder);
    // Folders under the resource root that are tried in order before the root itself. Replaces the earlier list.
    void SetSearchPaths(std::vector<std::string> folders) { m_searchPaths = std::move(folders); }

    void SetWritablePath(std::string folder);
    // Ends in a separator once it is set.
    const std::string& WritablePath() const { return m_writablePath; }

    void SetPackagePath(std::string file) { m_packagePath = std::move(file); }
    const std::string& PackagePath() const { return m_packagePath; }

    // The full path of a resource; empty when there is no such file. An absolute name stands for itself.
    std::string Find(std::string_view name) const;
    // Nothing for a file above the bound of its kind, a picture's or else a layout's (common/atomic_file.h).
    std::optional<std::string> Read(std::string_view name) const;

private:
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    std::string m_packagePath;
};

// The resource name of a file in the same folder as another resource.
std::string NameBeside(std::string_view resource, std::string_view fileName);

}  // namespace engine
