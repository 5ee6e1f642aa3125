/*
 * Formats a message as one line such as "[ 9: 5: 7][ERROR]:text"; WriteTraceOut and WriteErrOut
 * differ only in the kind they pass to WriteLine.
 */
#include "hall/runtime/system/log_file.h"

#include "common/strings.h"
#include "hall/api/system_api.h"

namespace LxGame {

std::string NTMLog::GetTime(char separator) {
    const std::tm now = SystemAPI().GetSystemTime();
    return common::Format("%2d%c%2d%c%2d", now.tm_hour, separator, now.tm_min, separator, now.tm_sec);
}

void NTMLog::WriteLine(std::string_view kind, std::string_view message) {
    m_stream << '[' << GetTime() << "][" << kind << "]:" << message << std::endl;
}

}  // namespace LxGame
