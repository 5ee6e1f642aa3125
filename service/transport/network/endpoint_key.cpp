#include "service/transport/network/endpoint_key.h"

#include <charconv>

#include "common/strings.h"

namespace MNetwork {
namespace {

void Assign(std::string& field, std::string_view text) {
    field = text;
}

template <class Number>
void Assign(Number& field, std::string_view text) {
    int value = 0;
    std::from_chars(text.begin(), text.end(), value);
    field = static_cast<Number>(value);
}

}  // namespace

EndpointKey EndpointKey::fromString(std::string_view text) {
    EndpointKey key;
    if (text.empty()) return key;

    const std::vector<std::string_view> pieces = common::Split(text, ' ');
    auto piece = pieces.begin();
    const auto take = [&](auto& field) {
        if (piece != pieces.end()) Assign(field, *piece++);
    };
    take(key.protocol);
    take(key.host);
    take(key.port);
    take(key.carrierCodes);
    take(key.firstFlag);
    take(key.secondFlag);
    return key;
}

std::string EndpointKey::toString() const {
    return common::Format("%s %s %d %s %d %d", protocol.c_str(), host.c_str(), port, carrierCodes.c_str(), firstFlag,
                          secondFlag);
}

}  // namespace MNetwork
