// One line in the log for each resource that is missing or damaged, however often it is asked for.
#pragma once

#include <string_view>

namespace engine {

void ReportBadResource(std::string_view kind, std::string_view name);
void ForgetBadResources();

}  // namespace engine
