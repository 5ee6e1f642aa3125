#include "common/settings.h"

#include <charconv>
#include <limits>
#include <optional>
#include <variant>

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

// Each answers why the text cannot be the value, or nothing when it has set it.
using Refusal = std::optional<std::string_view>;

constexpr std::string_view kNoValue = "no value";

Refusal Parse(std::string_view text, std::string& value) {
    value = text;
    return text.empty() ? Refusal(kNoValue) : std::nullopt;
}

// A port is a number from 1 to 65535. A number of any size, or below 0, is still a number.
Refusal Parse(std::string_view text, uint16_t& port) {
    if (text.empty()) return kNoValue;
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size() || error == std::errc::invalid_argument) return "not a number";
    if (error != std::errc() || number < 1 || number > std::numeric_limits<uint16_t>::max()) return "out of range";
    port = static_cast<uint16_t>(number);
    return std::nullopt;
}

template <class T>
Refusal Parse(std::string_view text, std::vector<T>& values) {
    for (const std::string_view item : Split(text, ',')) {
        if (const Refusal refusal = Parse(Trim(item), values.emplace_back())) return refusal;
    }
    return std::nullopt;
}

template <class T>
Refusal Assign(std::string_view text, T& setting) {
    T value{};
    if (const Refusal refusal = Parse(text, value)) return refusal;
    setting = std::move(value);
    return std::nullopt;
}

Refusal ApplyLine(std::string_view line, Settings& settings) {
    if (line.empty() || line.starts_with('#')) return std::nullopt;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return "not of the form name = value";

    const std::string_view value = Trim(line.substr(equals + 1));
    for (const Entry& entry : kEntries) {
        if (entry.name != Trim(line.substr(0, equals))) continue;
        return std::visit([&](auto member) { return Assign(value, settings.*member); }, entry.member);
    }
    return "unknown name";
}

}  // namespace

const Settings& GetSettings() {
    return Current();
}

void SetSettings(Settings settings) {
    Current() = std::move(settings);
}

std::vector<RefusedSetting> ApplySettingsText(std::string_view text, Settings& settings) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<RefusedSetting> refused;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        if (const Refusal refusal = ApplyLine(Trim(line), settings)) refused.push_back({number, *refusal});
    }
    return refused;
}

}  // namespace common
