// Reading the JSON resources: layouts, bitmap fonts and armatures.
#pragma once

#include <json/value.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/core/geometry.h"

namespace engine {

// Hands the file's root object to `read`. A missing or malformed file, a value of the wrong type and false from `read`
// all count as damage: it is reported, and the answer is false.
bool ReadJsonFile(std::string_view kind, const std::string& fileName,
                  const std::function<bool(const Json::Value&)>& read);

// [x, y], [width, height] and [r, g, b].
Point ToPoint(const Json::Value& value, Point fallback = {});
Size ToSize(const Json::Value& value, Size fallback = {});
Color ToColor(const Json::Value& value, Color fallback);

// Loads the sheets that the root lists under "sheets".
void LoadListedSheets(const Json::Value& root);

}  // namespace engine
