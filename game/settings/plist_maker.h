// Turns a tree of dictionaries, arrays and strings into property-list XML. Values of any other kind are left out.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/values.h"

struct _xmlDoc;
struct _xmlNode;

class XMLMaker {
public:
    using Document = std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)>;

    XMLMaker() = delete;

    // Null unless the root is a dictionary or an array.
    static Document makeXmlData(const engine::Object* root);
    // Appends the key, unless it is null, and the value with all that it holds.
    static void writeValueToXMLNode(const char* key, const engine::Object* value, _xmlNode* parent);
    // Frees a text that libxml2 dumped, and forgets it.
    static void xmlDataDelete(unsigned char*& text);

    // Without indentation; empty for a null root.
    static std::string xmlDataWithDictionary(const engine::Dictionary* dictionary);
    static std::string xmlDataWithArray(const engine::Array* array);

    // Unscrambled and indented, with an encoding declaration.
    static bool saveXmlWithDictionary(const std::string& path, const engine::Dictionary* dictionary);
    static bool saveXmlWithArray(const std::string& path, const engine::Array* array);
};
