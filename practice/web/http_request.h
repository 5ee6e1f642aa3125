// As much of HTTP as the game's two web requests use.
#pragma once

#include <optional>
#include <string>

namespace practice {

struct HttpRequest {
    std::string method;
    std::string path;
    std::string query;
    std::string body;
};

// Nothing while the request is incomplete.
std::optional<HttpRequest> ReadHttpRequest(std::string_view stream);
// True once the stream holds more than a head may take, and the head has not ended within it.
bool IsHeadTooLong(std::string_view stream);
// True once the stream holds a whole head that announces more body than a request may bring.
bool IsBodyTooLong(std::string_view stream);

// The decoded value of a field in a query or a form; empty when there is none.
std::string FormField(std::string_view form, std::string_view name);
// 0 unless the field is a decimal number.
uint32_t FormNumber(std::string_view form, std::string_view name);

}  // namespace practice
