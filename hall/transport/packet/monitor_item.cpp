#include "hall/transport/packet/monitor_item.h"

#include "common/strings.h"

namespace LxGame {

void MonitorItem::FormatMessage(const char* format, ...) {
    constexpr size_t kMaxLength = 1023;
    va_list arguments;
    va_start(arguments, format);
    text = common::FormatV(format, arguments).substr(0, kMaxLength);
    va_end(arguments);
}

}  // namespace LxGame
