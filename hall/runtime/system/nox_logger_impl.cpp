/*
 * Turns printf-style calls into text for the log file, the device log and standard output.
 * GetNoxLoggerInstance creates the logger on first use and runs Initialize, which reads the
 * switches from the XML configuration before it opens the file. After that, both output methods
 * pass their switch and the matching NTMLog method to Output, which formats the text once for all
 * targets.
 */
#include "hall/runtime/system/nox_logger_impl.h"

#include <strings.h>

#include <cstdio>

#include "hall/api/file_mgr.h"
#include "hall/api/system_api.h"
#include "hall/runtime/system/singleton.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

constexpr const char* kConfigFile = "NSDKConfig/noxhall.xml";
constexpr const char* kLogTag = "CNoxLoggerImpl";
constexpr size_t kMaxMessageLength = 2046;

struct Switch {
    const char* attribute;
    int bit;
};
constexpr Switch kSwitches[] = {{"Errlog", kLogErrors}, {"TraceLog", kLogTraces}, {"UILog", kLogToUI}};

}  // namespace

bool CNoxLoggerImpl::Initialize() {
    // Set before the read, so a missing configuration is not looked for again at each
    // GetNoxLoggerInstance. There is no file then, and the default switches let nothing out.
    m_initialized = true;
    const auto config = ReadNeededFile(kConfigFile);
    if (!config) return false;

    // A member rather than a local, because GetAttrib reads from the element found here.
    m_xml.reset(CreateXMLParser());
    if (m_xml->SetDoc(config->c_str()) && m_xml->FindElem("NOX") && m_xml->IntoElem() && m_xml->FindElem("Log")) {
        ReadSwitches();
        m_file = OpenLogFile();
    }
    m_xml.reset();
    return true;
}

// Without a save directory the file's path would lead to the root of the file system, so no file is made.
std::unique_ptr<NTMLog> CNoxLoggerImpl::OpenLogFile() {
    if (!HasSaveDirectory()) return std::make_unique<NTMLog>();
    // At 9:05:07 the name is "noxhall[ 9- 5- 7].log"; it holds no date, so a start at the same
    // second of another day replaces that file.
    return std::make_unique<NTMLog>(SaveFilePath("noxhall[" + NTMLog::GetTime('-') + "].log").c_str());
}

std::string CNoxLoggerImpl::GetAttrib(const char* name) const {
    return m_xml ? m_xml->Attrib(name).value_or("") : "";
}

void CNoxLoggerImpl::ReadSwitches() {
    for (const auto& [attribute, bit] : kSwitches) {
        if (strcasecmp(GetAttrib(attribute).c_str(), "Open") == 0) m_switches |= bit;
    }
}

void CNoxLoggerImpl::OutputErrLog(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Output(IsErrLogOpen(), &NTMLog::WriteErrOut, format, arguments);
    va_end(arguments);
}

void CNoxLoggerImpl::OutputTraceLog(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Output(IsTraceLogOpen(), &NTMLog::WriteTraceOut, format, arguments);
    va_end(arguments);
}

void CNoxLoggerImpl::Output(bool switchedOn, WriteLine writeLine, const char* format, va_list arguments) {
    const bool toFile = switchedOn && m_file;
    if (!format || !(toFile || IsLogToUI())) return;

    char message[kMaxMessageLength + 1] = "";
    // Cuts the text to 2046 bytes and always terminates it. It also uses up `arguments`, which
    // therefore cannot be formatted a second time.
    std::vsnprintf(message, sizeof message, format, arguments);
    if (toFile) (*m_file.*writeLine)(message);
    LogToUI(message);
}

void CNoxLoggerImpl::LogToUI(const char* text) {
    platform::Log(platform::LogLevel::Verbose, kLogTag, text);
    platform::Log(platform::LogLevel::Verbose, kLogTag, "\n");
    std::puts(text);
}

INoxLogger* GetNoxLoggerInstance() {
    auto& logger = Singleton<CNoxLoggerImpl>::Get();
    if (!logger.IsInitialized()) logger.Initialize();
    return &logger;
}

void ReleaseNoxLogger() {
    // Pointers from GetNoxLoggerInstance end here; the next call builds a new logger and reads the
    // configuration again.
    Singleton<CNoxLoggerImpl>::Release();
}

}  // namespace LxGame
