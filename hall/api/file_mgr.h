// Files by name, whether they lie on the device or in a mounted package. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hall/api/reference_counted.h"

namespace LxGame {

class IFile : public IReferenceCounted {
public:
    // Both answer the bytes really moved.
    virtual uint32_t Read(void* buffer, uint32_t length) = 0;
    virtual uint32_t Write(const void* buffer, uint32_t length) = 0;
    // `whence` is SEEK_SET, SEEK_CUR or SEEK_END.
    virtual bool Seek(long offset, int whence) = 0;
    virtual long Tell() const = 0;
    virtual uint32_t Size() const = 0;
    // The first and the current byte; null unless the file lies in memory.
    virtual const uint8_t* GetFilePtr() const = 0;
    virtual const uint8_t* GetCurrPtr() const = 0;
    virtual const std::string& GetFileName() const = 0;
    virtual bool OpenFile() = 0;

    // Little-endian; bytes beyond the end read as zero.
    int8_t ReadChar() { return ReadValue<int8_t>(); }
    int16_t ReadShort() { return ReadValue<int16_t>(); }
    int32_t ReadInt() { return ReadValue<int32_t>(); }

private:
    template <class T>
    T ReadValue() {
        T value = 0;
        Read(&value, sizeof value);
        return value;
    }
};

using FileRef = Reference<IFile>;

enum class E_FS_TYPE : int32_t { Native = 0, Zip = 1 };

// Which kind of file a search tries first. The "Again" modes find what their plain forms find.
enum class E_MAPPED_MODE : int32_t {
    MappedFirstAgain = 0,
    MappedFirst = 1,
    StdioFirst = 2,
    StdioFirstAgain = 3,
};

class IFileMgr {
public:
    virtual ~IFileMgr() = default;

    // Mounts the archive at path `name`, whose entries are looked up under `workingDir`. An archive that cannot be
    // mounted is named in the log.
    virtual bool InsertVFS(const std::string& name, bool mapped, E_FS_TYPE type, const std::string& workingDir,
                           const std::string& second) = 0;
    virtual bool RemoveVFS(const std::string& name, bool mapped) = 0;
    // Reports files on the device only.
    virtual bool IsFileExist(const std::string& name) const = 0;
    // Null when no file system has the file.
    virtual FileRef CreateLxGameFile(const std::string& name) = 0;
    virtual void SetDefaultOpenMode(const std::string& mode) = 0;
    virtual void SetDefaultMappedMode(E_MAPPED_MODE mode) = 0;
};

// Created on first use. Releasing it unmounts every archive; open files stay readable.
IFileMgr* GetFileMgr();
void ReleaseFileMgr();

// The whole of the file that the manager finds under `name`.
std::optional<std::string> ReadWholeFile(const std::string& name);
// The same for a file that the hall needs: one that cannot be read is named in the log.
std::optional<std::string> ReadNeededFile(const std::string& name);
// Names a needed file that was read but cannot be used. Each file is named once while the manager lives.
void ReportUnreadableFile(const std::string& name);

}  // namespace LxGame
