// The files of a ZIP package. The file "a.xml" is the entry "<working directory>/a.xml.png", and
// must be stored without compression. The directory is read only as far as a lookup needs, and an entry
// whose data does not match its CRC-32 cannot be opened.
#pragma once

#include <map>
#include <optional>

#include "hall/runtime/files/file_system.h"

namespace LxGame {

class CFileSystemZip : public IFileSystemVirtual {
public:
    CFileSystemZip(IFile* container, std::string workingDir);

    E_FS_TYPE GetType() const override { return E_FS_TYPE::Zip; }
    bool OpenFileSystem() override;
    std::string GetAbsolutePath(const std::string& name) const override;
    bool SetWorkingDir(const std::string& directory) override;
    const std::string& GetWorkingDir() override { return m_workingDir; }
    IFile* GetFileLib() const override { return m_container.get(); }
    FileRef CreateLxGameFile(const std::string& name) override;
    std::string WhyNotOpened(const std::string& name) override;

private:
    // Where an entry's data lies in the container.
    struct Extent {
        uint32_t offset = 0;
        uint32_t size = 0;
    };

    // What the directory says of a stored entry.
    struct Stored {
        uint32_t localHeaderOffset = 0;
        uint32_t crc = 0;
    };

    struct Entry {
        std::string name;
        std::optional<Stored> stored;  // none when it cannot be opened
        uint32_t recordSize;           // in the directory
    };

    // Only the directory is read to find an entry: the entries' own headers lie all over the package.
    std::optional<Stored> FindFileInfo(const std::string& fullName);
    std::optional<Entry> GetCurrFileInfo();
    void GoToNextFile(const Entry& current) { m_cursor += current.recordSize; }
    std::optional<Extent> LocateData(uint32_t localHeaderOffset);

    FileRef m_container;
    std::string m_workingDir;
    uint64_t m_archiveOffset = 0;  // the container's bytes in front of the archive
    uint64_t m_cursor = 0;         // the next unread directory entry
    uint64_t m_directoryEnd = 0;   // where the end record lies, just after the last entry
    bool m_directoryEnded = false;
    std::map<std::string, Stored> m_cache;
};

}  // namespace LxGame
