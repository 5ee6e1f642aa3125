/*
 * Parses a JSON resource and passes its root to the caller's function, folding every kind of
 * failure into one report and a false result. The converters rely on being called inside such a
 * function: JsonCpp throws on a value of the wrong type, and the catch around the reading turns
 * that into a failure.
 */
#include "platform/engine/resources/json_file.h"

#include <json/reader.h>

#include <memory>

#include "platform/engine/resources/bad_resource.h"
#include "platform/engine/resources/file_paths.h"
#include "platform/engine/resources/pictures.h"

namespace engine {
namespace {

bool ParseAndRead(const std::string& text, const std::function<bool(const Json::Value&)>& read) {
    try {
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        Json::Value root;
        // The order matters: `read` runs only on a root that has parsed and is an object, so it
        // can look up members at once.
        return reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject() && read(root);
    } catch (const Json::Exception&) {
        return false;
    }
}

}  // namespace

bool ReadJsonFile(std::string_view kind, const std::string& fileName,
                  const std::function<bool(const Json::Value&)>& read) {
    const bool good = ParseAndRead(FilePaths::Shared().Read(fileName).value_or(""), read);
    if (!good) ReportBadResource(kind, fileName);
    return good;
}

// An absent key reads as null and so takes the fallback, while an array that is too short gives
// zeros: [3] becomes (3, 0).
Point ToPoint(const Json::Value& value, Point fallback) {
    return value.isNull() ? fallback : Point(value[0].asFloat(), value[1].asFloat());
}

Size ToSize(const Json::Value& value, Size fallback) {
    return value.isNull() ? fallback : Size(value[0].asFloat(), value[1].asFloat());
}

Color ToColor(const Json::Value& value, Color fallback) {
    const auto channel = [&](int index) { return static_cast<std::uint8_t>(value[index].asUInt()); };
    return value.isNull() ? fallback : Color{channel(0), channel(1), channel(2)};
}

// A root without the list loads nothing, and a sheet that fails does not stop the ones after it.
void LoadListedSheets(const Json::Value& root) {
    for (const Json::Value& sheet : root["sheets"]) Pictures::Shared().LoadSheet(sheet.asString());
}

}  // namespace engine
