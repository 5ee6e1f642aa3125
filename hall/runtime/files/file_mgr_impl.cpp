#include "hall/runtime/files/file_mgr_impl.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "common/atomic_file.h"
#include "hall/runtime/files/native_file_system.h"
#include "hall/runtime/files/zip_file_system.h"
#include "hall/runtime/system/singleton.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

constexpr const char* kLogTag = "CFileMgr";

}  // namespace

CFileMgr::CFileMgr() : m_device(new CFileSystemNative) {}

bool CFileMgr::InsertVFS(const std::string& name, bool mapped, E_FS_TYPE type, const std::string& workingDir,
                         const std::string& /*second*/) {
    if (FindArchive(name, mapped) != ArchivesOf(mapped).end()) return true;
    if (type != E_FS_TYPE::Zip) return RefuseToMount(name, "it is of a kind that cannot be mounted");
    if (struct stat status{}; stat(name.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0) {
        return RefuseToMount(name, "it is empty");
    }
    const FileRef container = m_device->CreateLxGameFile(name, mapped, m_openMode);
    if (!container) return RefuseToMount(name, "it cannot be opened");

    Reference<IFileSystemVirtual> archive(new CFileSystemZip(container.get(), workingDir));
    if (!archive->OpenFileSystem()) return RefuseToMount(name, "it is no ZIP archive, or a damaged one");
    ArchivesOf(mapped).push_back(std::move(archive));
    return true;
}

bool CFileMgr::RemoveVFS(const std::string& name, bool mapped) {
    const auto archive = FindArchive(name, mapped);
    if (archive == ArchivesOf(mapped).end()) return false;
    ArchivesOf(mapped).erase(archive);
    return true;
}

bool CFileMgr::IsFileExist(const std::string& name) const {
    const auto holdsFile = [&](const auto& archive) { return archive->IsInFileSystem(name); };
    return access(name.c_str(), F_OK) == 0 || std::ranges::any_of(m_stdioArchives, holdsFile) ||
           std::ranges::any_of(m_mappedArchives, holdsFile);
}

FileRef CFileMgr::CreateLxGameFile(const std::string& name) {
    using enum E_MAPPED_MODE;
    if (m_mappedMode < MappedFirstAgain || m_mappedMode > StdioFirstAgain) return nullptr;
    const bool mappedFirst = m_mappedMode == MappedFirst || m_mappedMode == MappedFirstAgain;
    if (FileRef file = OpenFromDeviceOrArchives(name, mappedFirst)) return file;
    return OpenFromDeviceOrArchives(name, !mappedFirst);
}

std::string CFileMgr::WhyNotOpened(const std::string& name) {
    std::string reasons;
    for (const Archives* archives : {&m_stdioArchives, &m_mappedArchives}) {
        for (const auto& archive : *archives) {
            if (std::string why = archive->WhyNotOpened(name); !why.empty()) reasons += " (" + why + ")";
        }
    }
    return reasons;
}

bool CFileMgr::RefuseToMount(const std::string& name, const char* why) {
    platform::LogError(kLogTag, "cannot mount " + name + ": " + why);
    return false;
}

CFileMgr::Archives::iterator CFileMgr::FindArchive(const std::string& name, bool mapped) {
    return std::ranges::find(ArchivesOf(mapped), name,
                             [](const auto& archive) { return archive->GetFileLib()->GetFileName(); });
}

FileRef CFileMgr::OpenFromDeviceOrArchives(const std::string& name, bool mapped) {
    if (FileRef file = m_device->CreateLxGameFile(name, mapped, m_openMode)) return file;
    for (const auto& archive : ArchivesOf(mapped)) {
        if (FileRef file = archive->CreateLxGameFile(name)) return file;
    }
    return nullptr;
}

IFileMgr* GetFileMgr() {
    return &Singleton<CFileMgr>::Get();
}

void ReleaseFileMgr() {
    Singleton<CFileMgr>::Release();
}

std::optional<std::string> ReadWholeFile(const std::string& name) {
    const FileRef file = GetFileMgr()->CreateLxGameFile(name);
    if (!file || file->Size() > common::kLayoutReadLimit) return std::nullopt;
    std::string content(file->Size(), '\0');
    if (file->Read(content.data(), file->Size()) != content.size()) return std::nullopt;
    return content;
}

std::optional<std::string> ReadNeededFile(const std::string& name) {
    std::optional<std::string> content = ReadWholeFile(name);
    if (!content) ReportUnreadableFile(name);
    return content;
}

void ReportUnreadableFile(const std::string& name) {
    CFileMgr& files = Singleton<CFileMgr>::Get();
    if (files.NoteUnreadable(name))
        platform::LogError(kLogTag, "missing or damaged file: " + name + files.WhyNotOpened(name));
}

}  // namespace LxGame
