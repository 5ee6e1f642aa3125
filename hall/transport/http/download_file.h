// The files of one download: the target, the temp file that grows beside it, and a sidecar that remembers the
// Last-Modified text of the last complete download.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace LxGame {

class CDownloadFile {
public:
    CDownloadFile(std::string target, bool resume);

    const std::string& GetTarget() const { return m_target; }
    const std::string& GetLastModified() const { return m_lastModified; }
    uint32_t GetResumeOffset() const { return m_saveFileSize; }
    // What is reported as received when the server has nothing newer.
    uint32_t GetKnownSize() const { return m_knownSize; }

    // Each answers false when the file could not be written.
    bool StartAfresh();
    bool Append(std::span<const uint8_t> data);
    // Moves the temp file to the target. After a failure the temp file stays.
    bool toTarget(const std::string& lastModified);

private:
    std::string SidecarName() const { return m_strFileName + "_down"; }

    std::string m_target;
    std::string m_strFileName;  // the temp file
    std::string m_lastModified;
    uint32_t m_saveFileSize = 0;
    uint32_t m_knownSize = 0;
};

}  // namespace LxGame
