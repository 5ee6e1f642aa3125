#include "service/transport/kiv/kiv_format.h"

#include "common/strings.h"
#include "platform/log/log.h"

namespace vodZEP {

void Diagnose(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    platform::Log(platform::LogLevel::Debug, "Kiv", common::FormatV(format, arguments));
    va_end(arguments);
}

}  // namespace vodZEP
