// The file manager: searches the device and the mounted archives in the order of its mapped mode.
#pragma once

#include <set>
#include <vector>

#include "hall/runtime/files/file_system.h"

namespace LxGame {

class CFileMgr : public IFileMgr {
public:
    CFileMgr();

    bool InsertVFS(const std::string& name, bool mapped, E_FS_TYPE type, const std::string& workingDir,
                   const std::string& second) override;
    bool RemoveVFS(const std::string& name, bool mapped) override;
    bool IsFileExist(const std::string& name) const override;
    FileRef CreateLxGameFile(const std::string& name) override;
    void SetDefaultOpenMode(const std::string& mode) override { m_openMode = mode; }
    void SetDefaultMappedMode(E_MAPPED_MODE mode) override { m_mappedMode = mode; }

    // True the first time that the file is named.
    bool NoteUnreadable(const std::string& name) { return m_unreadable.insert(name).second; }
    // For each mounted archive that the file cannot be opened from, a note in brackets that names it and says why.
    std::string WhyNotOpened(const std::string& name);

private:
    using Archives = std::vector<Reference<IFileSystemVirtual>>;

    Archives& ArchivesOf(bool mapped) { return mapped ? m_mappedArchives : m_stdioArchives; }
    Archives::iterator FindArchive(const std::string& name, bool mapped);
    FileRef OpenFromDeviceOrArchives(const std::string& name, bool mapped);
    static bool RefuseToMount(const std::string& name, const char* why);

    Reference<IFileSystemNative> m_device;
    Archives m_stdioArchives;
    Archives m_mappedArchives;
    std::string m_openMode = "rb";
    E_MAPPED_MODE m_mappedMode = E_MAPPED_MODE::StdioFirst;
    std::set<std::string> m_unreadable;
};

}  // namespace LxGame
