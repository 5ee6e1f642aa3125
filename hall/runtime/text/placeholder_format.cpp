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
constexpr std::string_view kTypeLetters = "cdusflCDUSFL";
// Nothing else may reach printf, where it could take arguments that are not there.
constexpr std::string_view kFlagCharacters = "-+ #.0123456789";

enum class EndMark { None, Plain, Silent };

struct Placeholder {
    size_t start = 0;
    size_t end = 0;
    size_t number = 0;
    char type = 0;  // in lower case
    std::string flags;
    bool isSilent = false;
};

using Argument = std::variant<int, double, const char*>;

// The decimal digits of a positive number; otherwise -1.
int CountIntLength(int number) {
    return number > 0 ? static_cast<int>(std::to_string(number).size()) : -1;
}

// Where the first type letter stands, or -1.
int CountLengthToFormatChar(std::string_view text) {
    const size_t at = text.find_first_of(kTypeLetters);
    return at != std::string_view::npos ? static_cast<int>(at) : -1;
}

// The number that is all that stands before the first type letter, or -1.
int GetIndexValue(std::string_view text) {
    int number = -1;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number > 0 && CountIntLength(number) == CountLengthToFormatChar(text) ? number : -1;
}

// Passes the flags that start at `next`, and moves it behind the end mark.
EndMark FindEndOfNameString(std::string_view text, size_t& next) {
    const size_t at = text.find_first_not_of(kFlagCharacters, next);
    if (at == std::string_view::npos || text[at] != '$') return EndMark::None;
    const bool isSilent = at > next && text[at - 1] == '#';
    next = at + 1;
    return isSilent ? EndMark::Silent : EndMark::Plain;
}

std::optional<Placeholder> ParsePlaceholder(std::string_view text, size_t start) {
    const size_t numberAt = start + kStartMark.size();
    const int number = GetIndexValue(text.substr(numberAt));
    if (number < 0) return std::nullopt;

    const size_t typeAt = numberAt + CountIntLength(number);
    const auto type = static_cast<char>(std::tolower(text[typeAt]));
    const size_t flagsAt = typeAt + (type == 'l' ? 2 : 1);
    size_t end = flagsAt;
    const EndMark mark = FindEndOfNameString(text, end);
    if (mark == EndMark::None) return std::nullopt;
    return Placeholder{.start = start,
                       .end = end,
                       .number = static_cast<size_t>(number),
                       .type = type,
                       .flags = std::string(text.substr(flagsAt, end - 1 - flagsAt)),
                       .isSilent = mark == EndMark::Silent};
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

const Placeholder* FindFormatNameString(const std::vector<Placeholder>& placeholders, size_t number) {
    const auto found = std::ranges::find(placeholders, number, &Placeholder::number);
    return found != placeholders.end() ? &*found : nullptr;
}

// An argument's type is known only from its first placeholder, so the first number without one ends the list.
std::vector<Argument> TakeArguments(const std::vector<Placeholder>& placeholders, va_list list) {
    std::vector<Argument> arguments;
    while (const Placeholder* first = FindFormatNameString(placeholders, arguments.size() + 1)) {
        switch (first->type) {
            case 's': arguments.emplace_back(va_arg(list, const char*)); break;
            case 'f':
            case 'l': arguments.emplace_back(va_arg(list, double)); break;
            default: arguments.emplace_back(va_arg(list, int)); break;
        }
    }
    return arguments;
}

// The placeholder's printf conversion. The argument's own type decides, should a later placeholder claim another.
std::string ReplaceFormatNameString(const Placeholder& placeholder, const Argument& argument) {
    const std::string start = "%" + placeholder.flags;
    const char type = placeholder.type;
    if (std::holds_alternative<const char*>(argument)) return start + 's';
    if (std::holds_alternative<double>(argument)) return type == 'l' ? "%lf" : start + 'f';
    return start + (type == 'c' || type == 'u' ? type : 'd');
}

std::string Print(const Placeholder& placeholder, Argument argument, int capacity) {
    if (auto* text = std::get_if<const char*>(&argument); text && !*text) *text = "";
    if (auto* real = std::get_if<double>(&argument); real && placeholder.type != 'l') *real = static_cast<float>(*real);
    const std::string conversion = ReplaceFormatNameString(placeholder, argument);
    std::string printed(capacity, '\0');
    std::visit([&](auto value) { SmartStringFormat(printed.data(), capacity, 0, conversion.c_str(), value); },
               argument);
    return printed.substr(0, printed.find('\0'));
}

void ReplaceSubFormatString(std::string& text, const Placeholder& placeholder, const Argument& argument, int capacity) {
    const std::string printed = placeholder.isSilent ? "" : Print(placeholder, argument, capacity);
    text.replace(placeholder.start, placeholder.end - placeholder.start, printed);
}

// The placeholders are all found before any is filled, so an argument can never bring one in. Filling from the back
// leaves the others where they were found.
std::string Fill(std::string text, va_list list, int capacity) {
    const auto placeholders = FindPlaceholders(text);
    const auto arguments = TakeArguments(placeholders, list);
    for (auto placeholder = placeholders.rbegin(); placeholder != placeholders.rend(); ++placeholder) {
        if (placeholder->number > arguments.size()) continue;
        ReplaceSubFormatString(text, *placeholder, arguments[placeholder->number - 1], capacity);
    }
    return text;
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
