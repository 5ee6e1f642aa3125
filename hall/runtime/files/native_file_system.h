// The device's own file system. Its working directory is that of the process.
#pragma once

#include "hall/runtime/files/file_system.h"

namespace LxGame {

class CFileSystemNative : public IFileSystemNative {
public:
    CFileSystemNative() { CFileSystemNative::GetWorkingDir(); }

    E_FS_TYPE GetType() const override { return E_FS_TYPE::Native; }
    bool OpenFileSystem() override { return true; }
    std::string GetAbsolutePath(const std::string& path) const override { return path; }
    bool SetWorkingDir(const std::string& directory) override;
    const std::string& GetWorkingDir() override;
    FileRef CreateLxGameFile(const std::string& name, bool mapped, const std::string& mode) override;

private:
    std::string m_workingDir;
};

}  // namespace LxGame
