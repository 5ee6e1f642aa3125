// Reading the web services' JSON, whose shape cannot be trusted.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>

namespace LxGame {

// Nothing unless the text is a JSON object.
std::optional<Json::Value> ParseJsonObject(const std::string& text);

// Leaves `field` as it is, and answers false, when the member is absent or not of the field's type.
template <class T>
bool ReadMember(const Json::Value& object, const char* name, T& field) {
    if (!object.isObject() || !object[name].is<T>()) return false;
    field = object[name].as<T>();
    return true;
}

}  // namespace LxGame
