/*
 * Remembers the names already reported, so the first report of a name is logged and repeats return
 * early. The kind plays no part in the comparison, and ForgetBadResources starts afresh.
 */
#include "platform/engine/resources/bad_resource.h"

#include <set>
#include <string>

#include "platform/log/log.h"

namespace engine {
namespace {

std::set<std::string>& Reported() {
    static auto* names = new std::set<std::string>;
    return *names;
}

}  // namespace

void ReportBadResource(std::string_view kind, std::string_view name) {
    if (!Reported().emplace(name).second) return;
    platform::LogError("engine", std::string("missing or damaged ").append(kind).append(": ").append(name));
}

void ForgetBadResources() {
    Reported().clear();
}

}  // namespace engine
