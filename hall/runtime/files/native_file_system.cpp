#include "hall/runtime/files/native_file_system.h"

#include <unistd.h>

#include <climits>

#include "hall/runtime/files/file.h"

namespace LxGame {

bool CFileSystemNative::SetWorkingDir(const std::string& directory) {
    if (chdir(directory.c_str()) != 0) return false;
    m_workingDir = directory;
    return true;
}

const std::string& CFileSystemNative::GetWorkingDir() {
    char path[PATH_MAX];
    if (getcwd(path, sizeof path)) m_workingDir = path;
    return m_workingDir;
}

FileRef CFileSystemNative::CreateLxGameFile(const std::string& name, bool mapped, const std::string& mode) {
    return mapped ? OpenOrDrop(new CFileMapped(name)) : OpenOrDrop(new CFile(name, mode));
}

}  // namespace LxGame
