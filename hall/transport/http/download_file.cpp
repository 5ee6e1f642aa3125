#include "hall/transport/http/download_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <utility>

#include "common/atomic_file.h"
#include "hall/api/nox_logger.h"

namespace LxGame {
namespace {

uint32_t FileSize(const std::string& path) {
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 ? static_cast<uint32_t>(facts.st_size) : 0;
}

std::string FirstLine(const std::string& path) {
    const common::Bytes contents = common::ReadWholeFile(path).value_or(common::Bytes());
    const std::string_view text = common::AsText(contents);
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

bool Write(const std::string& path, const char* mode, common::ByteView data) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) return false;
    const bool written = data.empty() || std::fwrite(data.data(), data.size(), 1, file) == 1;
    return std::fclose(file) == 0 && written;
}

}  // namespace

CDownloadFile::CDownloadFile(std::string target, bool resume)
    : m_target(std::move(target)), m_strFileName(m_target + "temp"), m_lastModified(FirstLine(SidecarName())) {
    if (resume) (m_lastModified.empty() ? m_saveFileSize : m_knownSize) = FileSize(m_strFileName);

    INoxLogger* log = GetNoxLoggerInstance();
    log->OutputTraceLog("m_strFileName:%s %zu, this:%p", m_strFileName.c_str(), m_strFileName.size(),
                        static_cast<void*>(this));
    log->OutputTraceLog("GetFileLastModify:%s", m_lastModified.c_str());
    log->OutputTraceLog("m_saveFileSize:%u", m_saveFileSize);
}

bool CDownloadFile::StartAfresh() {
    GetNoxLoggerInstance()->OutputTraceLog("EmptyFile:%s", m_strFileName.c_str());
    m_saveFileSize = 0;
    return Write(m_strFileName, "wb", {});
}

bool CDownloadFile::Append(std::span<const uint8_t> data) {
    GetNoxLoggerInstance()->OutputTraceLog("SaveToFile:%s %zu, this:%p", m_strFileName.c_str(), data.size(),
                                           static_cast<void*>(this));
    return Write(m_strFileName, "ab", data);
}

bool CDownloadFile::toTarget(const std::string& lastModified) {
    const auto trace = [](const char* role, const std::string& path, const char* outcome) {
        GetNoxLoggerInstance()->OutputTraceLog("CConcreteHttpProtocolHandler toTarget %s: %s,%s", role, path.c_str(),
                                               outcome);
    };
    // Whatever the servers send: an update of the package too.
    const std::optional<common::Bytes> contents =
        common::ReadWholeFile(m_strFileName, nullptr, common::kPackageReadLimit);
    if (!contents) {
        trace("tempFile", m_strFileName, "open failed");
        return false;
    }
    if (!common::WriteFileAtomically(m_target, *contents)) {
        trace("targetfile", m_target, "open failed");
        return false;
    }
    trace("targetfile", m_target, std::remove(m_strFileName.c_str()) == 0 ? "delete succ" : "delete failed");

    // Only now, or the server would be told of a file that never arrived. Without it the next download is a full one.
    if (!common::WriteFileAtomically(SidecarName(), common::AsBytes(lastModified + "\n"))) {
        std::remove(SidecarName().c_str());
    }
    return true;
}

}  // namespace LxGame
