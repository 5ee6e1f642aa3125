#include "common/settings.h"

#include <variant>

#include "common/numbers.h"
#include "common/strings.h"

namespace common {
namespace {

template <class T>
using Member = T Settings::*;

struct Entry {
    std::string_view name;
    std::variant<Member<std::string>, Member<uint16_t>, Member<std::vector<std::string>>, Member<std::vector<uint16_t>>>
        member;
};

const Entry kEntries[] = {
    // The hall's access proxy.
    {"proxy.host", &Settings::proxyHost},
    {"proxy.port", &Settings::proxyPort},

    // The room servers.
    {"room.ports", &Settings::roomPorts},

    // Statistics.
    {"statistics.host", &Settings::statisticsHost},
    {"statistics.port", &Settings::statisticsPort},
    {"statistics.file_key", &Settings::statisticsFileKey},

    // Hall connections.
    {"hall.default_port", &Settings::defaultHallPort},

    // The hall's web services.
    {"web.host", &Settings::webHost},
    {"web.referer_host", &Settings::refererHost},
    {"support.host", &Settings::supportHost},

    // The shop.
    {"order.host", &Settings::orderHost},

    // The service engine.
    {"access.hosts", &Settings::accessHosts},
    {"access.ports", &Settings::accessPorts},
    {"access.body_key", &Settings::accessBodyKey},
};

// Never destroyed: every thread reads the settings, and exit() may come on any of them while the others run on.
Settings& Current() {
    static auto& settings = *new Settings;
    return settings;
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return !text.empty();
}

bool Parse(std::string_view text, uint16_t& port) {
    port = ParseNumber<uint16_t>(text).value_or(0);
    return port != 0;
}

template <class T>
bool Parse(std::string_view text, std::vector<T>& values) {
    for (const std::string_view item : Split(text, ',')) {
        if (!Parse(Trim(item), values.emplace_back())) return false;
    }
    return true;
}

template <class T>
bool Assign(std::string_view text, T& setting) {
    T value{};
    if (!Parse(text, value)) return false;
    setting = std::move(value);
    return true;
}

bool ApplyLine(std::string_view line, Settings& settings) {
    if (line.empty() || line.starts_with('#')) return true;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;

    const std::string_view value = Trim(line.substr(equals + 1));
    for (const Entry& entry : kEntries) {
        if (entry.name != Trim(line.substr(0, equals))) continue;
        return std::visit([&](auto member) { return Assign(value, settings.*member); }, entry.member);
    }
    return false;
}

}  // namespace

const Settings& GetSettings() {
    return Current();
}

void SetSettings(Settings settings) {
    Current() = std::move(settings);
}

std::vector<int> ApplySettingsText(std::string_view text, Settings& settings) {
    std::vector<int> refused;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        if (!ApplyLine(Trim(line), settings)) refused.push_back(number);
    }
    return refused;
}

}  // namespace common
