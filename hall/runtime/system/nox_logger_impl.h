// The hall logger: writes to a file in the save directory, to the device log and to standard output, as far as the
// switches in the hall's configuration allow.
#pragma once

#include <cstdarg>
#include <memory>

#include "hall/api/nox_logger.h"
#include "hall/runtime/system/log_file.h"
#include "hall/runtime/text/xml_parser.h"

namespace LxGame {

class CNoxLoggerImpl : public INoxLogger {
public:
    bool Initialize() override;
    void Unitialize() override { m_file.reset(); }
    void OutputErrLog(const char* format, ...) override;
    void OutputTraceLog(const char* format, ...) override;
    int GetLogFlag() override { return m_switches; }

    bool IsInitialized() const { return m_initialized; }
    bool IsErrLogOpen() const { return m_switches & kLogErrors; }
    bool IsTraceLogOpen() const { return m_switches & kLogTraces; }
    bool IsLogToUI() const { return m_switches & kLogToUI; }

private:
    using WriteLine = void (NTMLog::*)(std::string_view);

    void ReadSwitches();
    static std::unique_ptr<NTMLog> OpenLogFile();
    // Of the configuration's current element; empty when there is none.
    std::string GetAttrib(const char* name) const;
    void Output(bool switchedOn, WriteLine writeLine, const char* format, va_list arguments);
    static void LogToUI(const char* text);

    bool m_initialized = false;
    std::unique_ptr<NTMLog> m_file;
    XmlParserPtr m_xml;  // held only during Initialize
    int m_switches = kLogErrors;
};

}  // namespace LxGame
