/*
 * Builds a libxml2 tree from engine containers and dumps it as text. makeXmlData creates the
 * document with its plist root, and writeValueToXMLNode fills it, calling itself for what a
 * container holds. Dump serves both the methods that return text and, through Save, those that
 * write a file. It gives an empty string when there is no document or no output, and Save then
 * leaves the file untouched.
 */
#include "game/settings/plist_maker.h"

#include <libxml/tree.h>

#include "common/atomic_file.h"

namespace {

enum class Layout { Compact, Readable };

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Appends the key, when there is one, and then the value's element.
xmlNode* AppendValue(xmlNode* parent, const char* key, const char* element, const char* text = nullptr) {
    // xmlNewTextChild escapes special characters, so a text such as "a&b" survives a later parse
    // unchanged. A null text gives an empty element.
    if (key) xmlNewTextChild(parent, nullptr, Xml("key"), Xml(key));
    return xmlNewTextChild(parent, nullptr, Xml(element), Xml(text));
}

// A dynamic_cast of null gives null, so a null root counts as no container.
bool IsContainer(const engine::Object* value) {
    return dynamic_cast<const engine::Dictionary*>(value) || dynamic_cast<const engine::Array*>(value);
}

std::string Dump(const engine::Object* root, Layout layout) {
    const XMLMaker::Document document = XMLMaker::makeXmlData(root);
    if (!document) return {};
    const bool readable = layout == Layout::Readable;
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(document.get(), &bytes, &size, readable ? "UTF-8" : nullptr, readable);
    if (!bytes) return {};
    // The buffer belongs to libxml2's allocator, so its bytes are copied before it is released
    // with xmlFree.
    std::string text(bytes, bytes + size);
    XMLMaker::xmlDataDelete(bytes);
    return text;
}

bool Save(const std::string& path, const engine::Object* root) {
    const std::string xml = Dump(root, Layout::Readable);
    return !xml.empty() && common::WriteFileAtomically(path, common::AsBytes(xml));
}

}  // namespace

XMLMaker::Document XMLMaker::makeXmlData(const engine::Object* root) {
    Document document(IsContainer(root) ? xmlNewDoc(Xml("1.0")) : nullptr, xmlFreeDoc);
    if (!document) return document;
    xmlNode* plist = xmlNewDocNode(document.get(), nullptr, Xml("plist"), nullptr);
    xmlNewProp(plist, Xml("version"), Xml("1.0"));
    // From here on the document owns the plist node and frees it together with the rest of the
    // tree.
    xmlDocSetRootElement(document.get(), plist);
    writeValueToXMLNode(nullptr, root, plist);
    return document;
}

// The key is written only once the value's kind is known, so a null or unsupported entry leaves no
// key without a value. An entry "a" with the text "1" becomes a key element holding a, followed by
// a string element holding 1. The recursion ends only if no container holds itself.
void XMLMaker::writeValueToXMLNode(const char* key, const engine::Object* value, xmlNode* parent) {
    if (!parent) return;
    if (const auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) {
        xmlNode* node = AppendValue(parent, key, "dict");
        for (const auto& [name, entry] : dictionary->Entries()) writeValueToXMLNode(name.c_str(), entry, node);
    } else if (const auto* array = dynamic_cast<const engine::Array*>(value)) {
        xmlNode* node = AppendValue(parent, key, "array");
        for (const auto& item : array->Items()) writeValueToXMLNode(nullptr, item, node);
    } else if (const auto* text = dynamic_cast<const engine::String*>(value)) {
        AppendValue(parent, key, "string", text->Text().c_str());
    }
}

void XMLMaker::xmlDataDelete(xmlChar*& text) {
    xmlFree(text);
    text = nullptr;
}

std::string XMLMaker::xmlDataWithDictionary(const engine::Dictionary* dictionary) {
    return Dump(dictionary, Layout::Compact);
}

std::string XMLMaker::xmlDataWithArray(const engine::Array* array) {
    return Dump(array, Layout::Compact);
}

bool XMLMaker::saveXmlWithDictionary(const std::string& path, const engine::Dictionary* dictionary) {
    return Save(path, dictionary);
}

bool XMLMaker::saveXmlWithArray(const std::string& path, const engine::Array* array) {
    return Save(path, array);
}
