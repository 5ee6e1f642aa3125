#include "practice/web/http_request.h"

#include <strings.h>

#include "common/numbers.h"
#include "common/strings.h"

namespace practice {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
// The game's heads take a few hundred bytes, and its longest body, that of a feedback post, a few KiB.
constexpr size_t kMaxHeadSize = 8 << 10;
constexpr size_t kMaxBodySize = 64 << 10;

size_t ContentLength(std::string_view head) {
    constexpr std::string_view kName = "Content-Length:";
    for (const std::string_view line : common::Split(head, '\n')) {
        if (line.size() < kName.size() || strncasecmp(line.data(), kName.data(), kName.size()) != 0) continue;
        return common::ParseNumber<uint32_t>(common::Trim(line.substr(kName.size()))).value_or(0);
    }
    return 0;
}

std::string Decode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(common::ParseNumber<uint8_t>(text.substr(i + 1, 2), 16).value_or(0));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace

std::optional<HttpRequest> ReadHttpRequest(std::string_view stream) {
    const size_t headSize = stream.find(kEndOfHead);
    if (headSize == std::string_view::npos) return std::nullopt;
    const std::string_view head = stream.substr(0, headSize);
    const std::string_view body = stream.substr(headSize + kEndOfHead.size());
    const size_t length = ContentLength(head);
    if (body.size() < length) return std::nullopt;

    const std::vector<std::string_view> words = common::Split(head.substr(0, head.find('\r')), ' ');
    const std::string_view target = words.size() > 1 ? words[1] : "";
    const size_t mark = target.find('?');
    return HttpRequest{.method = std::string(words[0]),
                       .path = std::string(target.substr(0, mark)),
                       .query = std::string(mark == std::string_view::npos ? "" : target.substr(mark + 1)),
                       .body = std::string(body.substr(0, length))};
}

bool IsHeadTooLong(std::string_view stream) {
    return stream.size() > kMaxHeadSize &&
           stream.substr(0, kMaxHeadSize + kEndOfHead.size()).find(kEndOfHead) == std::string_view::npos;
}

bool IsBodyTooLong(std::string_view stream) {
    const size_t headSize = stream.find(kEndOfHead);
    return headSize != std::string_view::npos && ContentLength(stream.substr(0, headSize)) > kMaxBodySize;
}

std::string FormField(std::string_view form, std::string_view name) {
    for (const std::string_view field : common::Split(form, '&')) {
        if (field.starts_with(std::string(name) + "=")) return Decode(field.substr(name.size() + 1));
    }
    return {};
}

uint32_t FormNumber(std::string_view form, std::string_view name) {
    return common::ParseNumber<uint32_t>(FormField(form, name)).value_or(0);
}

}  // namespace practice
