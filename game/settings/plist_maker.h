// Turns a tree of dictionaries, arrays and strings into property-list XML. Values of any other kind are left out.
#pragma once

#include <string>

#include "platform/engine/core/values.h"

class XMLMaker {
public:
    XMLMaker() = delete;

    // Without indentation; empty for a null root.
    static std::string xmlDataWithDictionary(const engine::Dictionary* dictionary);
    static std::string xmlDataWithArray(const engine::Array* array);

    // Unscrambled and indented, with an encoding declaration.
    static bool saveXmlWithDictionary(const std::string& path, const engine::Dictionary* dictionary);
    static bool saveXmlWithArray(const std::string& path, const engine::Array* array);
};
