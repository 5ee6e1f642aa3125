// The places in which the file manager looks for a file.
#pragma once

#include <string>

#include "hall/api/file_mgr.h"

namespace LxGame {

class IFileSystem : public IReferenceCounted {
public:
    virtual E_FS_TYPE GetType() const = 0;
    virtual bool OpenFileSystem() = 0;
    virtual std::string GetAbsolutePath(const std::string& name) const = 0;
    virtual bool SetWorkingDir(const std::string& directory) = 0;
    virtual const std::string& GetWorkingDir() = 0;

    // Neither the device nor a package keeps a list of its files.
    virtual uint32_t GetFileCount() const { return 0; }
    virtual bool IsInFileSystem(const std::string& /*name*/) const { return false; }
};

// The device's own files.
class IFileSystemNative : public IFileSystem {
public:
    // `mode` is that of fopen, and counts only when the file is not mapped.
    virtual FileRef CreateLxGameFile(const std::string& name, bool mapped, const std::string& mode) = 0;
};

// The files inside a container file.
class IFileSystemVirtual : public IFileSystem {
public:
    virtual IFile* GetFileLib() const = 0;
    virtual FileRef CreateLxGameFile(const std::string& name) = 0;
    // Why the file cannot be opened from here, for a line that names the container; empty when it can.
    virtual std::string WhyNotOpened(const std::string& /*name*/) { return {}; }
};

}  // namespace LxGame
