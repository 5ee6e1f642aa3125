#include "hall/runtime/text/placeholder_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <variant>
#include <vector>

#include "common/utf8.h"
#include "hall/runtime/text/gbk_helper.h"
#include "hall/runtime/text/string_manipulate.h"

namespace LxGame {
namespace {

constexpr std::string_view kStartMark = "$@";
constexpr std::string_view kTypeLetters = "cdusfl";
// Nothing else may reach printf, where it could take arguments that are not there.
constexpr std::string_view kFlagCharacters = "-+ #.0123456789";

struct Placeholder {
    size_t start = 0;
    size_t end = 0;
    size_t number = 0;
    char type = 0;  // in lower case
    std::string flags;
    bool isSilent = false;
};

using Argument = std::variant<int, double, const char*>;

std::optional<Placeholder> ParsePlaceholder(std::string_view text, size_t start) {
    Placeholder found{.start = start};
    const char* digits = text.data() + start + kStartMark.size();
    size_t at = std::from_chars(digits, text.data() + text.size(), found.number).ptr - text.data();
    if (found.number == 0 || at == text.size()) return std::nullopt;

    found.type = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
    if (kTypeLetters.find(found.type) == std::string_view::npos) return std::nullopt;
    at += found.type == 'l' ? 2 : 1;

    const size_t endMark = text.find_first_not_of(kFlagCharacters, at);
    if (endMark == std::string_view::npos || text[endMark] != '$') return std::nullopt;
    found.flags = text.substr(at, endMark - at);
    found.isSilent = found.flags.ends_with('#');
    found.end = endMark + 1;
    return found;
}

std::vector<Placeholder> FindPlaceholders(std::string_view text) {
    std::vector<Placeholder> placeholders;
    for (size_t at = text.find(kStartMark); at != std::string_view::npos;) {
        const auto found = ParsePlaceholder(text, at);
        if (found) placeholders.push_back(*found);
        at = text.find(kStartMark, found ? found->end : at + 1);
    }
    return placeholders;
}

// An argument's type is known only from its first placeholder, so the first number without one ends the list.
std::vector<Argument> TakeArguments(const std::vector<Placeholder>& placeholders, va_list list) {
    std::vector<Argument> arguments;
    while (true) {
        const auto first = std::ranges::find(placeholders, arguments.size() + 1, &Placeholder::number);
        if (first == placeholders.end()) return arguments;
        switch (first->type) {
            case 's': arguments.emplace_back(va_arg(list, const char*)); break;
            case 'f':
            case 'l': arguments.emplace_back(va_arg(list, double)); break;
            default: arguments.emplace_back(va_arg(list, int)); break;
        }
    }
}

template <class Value>
std::string Printed(const std::string& conversion, Value value, int capacity) {
    std::string text(capacity, '\0');
    SmartStringFormat(text.data(), capacity, 0, conversion.c_str(), value);
    text.resize(text.find('\0'));
    return text;
}

// The argument's own type decides, should a later placeholder of its number claim another.
std::string Print(const Placeholder& placeholder, const Argument& argument, int capacity) {
    if (placeholder.isSilent) return "";
    const std::string start = "%" + placeholder.flags;
    const char type = placeholder.type;
    if (const auto* text = std::get_if<const char*>(&argument))
        return Printed(start + 's', *text ? *text : "", capacity);
    if (const auto* real = std::get_if<double>(&argument)) {
        return type == 'l' ? Printed("%lf", *real, capacity)
                           : Printed(start + 'f', static_cast<float>(*real), capacity);
    }
    return Printed(start + (type == 'c' || type == 'u' ? type : 'd'), std::get<int>(argument), capacity);
}

// The placeholders are all found before any is filled, so an argument can never bring one in.
std::string Fill(std::string_view text, va_list list, int capacity) {
    const auto placeholders = FindPlaceholders(text);
    const auto arguments = TakeArguments(placeholders, list);
    std::string filled;
    size_t copied = 0;
    for (const Placeholder& placeholder : placeholders) {
        if (placeholder.number > arguments.size()) continue;
        filled += text.substr(copied, placeholder.start - copied);
        filled += Print(placeholder, arguments[placeholder.number - 1], capacity);
        copied = placeholder.end;
    }
    return filled.append(text.substr(copied));
}

}  // namespace

int FormatPlaceholders(std::string_view text, char* buf, int len, va_list arguments) {
    if (!buf || len <= 0) return 0;
    const std::string pattern(common::CutUtf8ToBytes(text, len - 1));
    const std::string filled = Fill(GBK_HELPER::UTF_8ToGB2312(pattern.c_str()), arguments, len);
    const std::string utf8 = GBK_HELPER::GB2312ToUTF_8(filled.c_str());
    const std::string_view result = common::CutUtf8ToBytes(utf8, std::max(len - 2, 0));
    CopyTruncated(buf, len, result);
    return static_cast<int>(result.size());
}

}  // namespace LxGame
