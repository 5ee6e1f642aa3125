/*
 * Supplies the integer overloads of the parser interface by writing the number in decimal and
 * calling the matching text overload, so an implementation provides only the text forms. The
 * C-linkage functions below create and release a parser, and copy a tag name or an attribute into
 * a static buffer.
 */
#include "hall/runtime/text/xml_parser.h"

#include <algorithm>
#include <utility>

#include "hall/runtime/text/xml/txml_parser.h"

namespace LxGame {

bool ITinyXMLParser::AddElem(const char* name, int value, int flags) {
    // The `const char*` argument selects the virtual text overload, not this one again; the
    // temporary string lives until that call returns.
    return AddElem(name, std::to_string(value).c_str(), flags);
}

bool ITinyXMLParser::InsertElem(const char* name, int value, int flags) {
    return InsertElem(name, std::to_string(value).c_str(), flags);
}

bool ITinyXMLParser::AddChildElem(const char* name, int value, int flags) {
    return AddChildElem(name, std::to_string(value).c_str(), flags);
}

bool ITinyXMLParser::InsertChildElem(const char* name, int value, int flags) {
    return InsertChildElem(name, std::to_string(value).c_str(), flags);
}

bool ITinyXMLParser::AddAttrib(const char* name, int value) {
    return AddAttrib(name, std::to_string(value).c_str());
}

bool ITinyXMLParser::AddChildAttrib(const char* name, int value) {
    return AddChildAttrib(name, std::to_string(value).c_str());
}

bool ITinyXMLParser::SetData(int value) {
    return SetData(std::to_string(value).c_str());
}

bool ITinyXMLParser::SetChildData(int value) {
    return SetChildData(std::to_string(value).c_str());
}

ITinyXMLParser* CreateXMLParser() {
    return new CTXMLParser;
}

void ReleaseXMLParser(ITinyXMLParser** parser) {
    // The caller's pointer is cleared first, so a second release through the same variable deletes
    // null and does nothing.
    if (parser) delete std::exchange(*parser, nullptr);
}

const char* GetTagName(ITinyXMLParser* parser, unsigned len) {
    static char name[512];
    // Capping the length at the buffer also keeps the cast in range: a `len` of 4000 becomes 512.
    return parser && parser->GetTagName(name, static_cast<int>(std::min<size_t>(len, sizeof name))) ? name : "";
}

const char* GetAttrib(ITinyXMLParser* parser, const char* name, unsigned len) {
    static char value[1024];
    return parser && parser->GetAttrib(name, value, static_cast<int>(std::min<size_t>(len, sizeof value))) ? value : "";
}

}  // namespace LxGame
