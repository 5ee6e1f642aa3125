/*
 * Parses a text with jsoncpp and lets only an object through, so a syntax error, an exception and
 * valid JSON such as [1] all end as nothing.
 */
#include "hall/core/web/json_reply.h"

#include <json/reader.h>

#include <memory>

namespace LxGame {

std::optional<Json::Value> ParseJsonObject(const std::string& text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject()) return root;
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
    return std::nullopt;
}

}  // namespace LxGame
