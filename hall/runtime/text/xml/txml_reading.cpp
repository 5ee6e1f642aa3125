/*
 * Copies what the cursor stands on into the caller's buffers, and prints or saves the document.
 * DataOf and AttributeOf answer null for what is absent, and CopyIfPresent turns that into false
 * with the buffer untouched. A value that is present but empty gives true and an empty text, and
 * one too long for the buffer is cut and still gives true.
 */
#include "common/atomic_file.h"
#include "hall/runtime/text/string_manipulate.h"
#include "hall/runtime/text/xml/txml_parser.h"

namespace LxGame {
namespace {

constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A null node prints as an empty text, so GetDoc without a document yields an empty result instead
// of failing.
std::string Print(const TiXmlNode* node) {
    TiXmlPrinter printer;
    if (node) node->Accept(&printer);
    return printer.Str();
}

const char* TagName(const TiXmlNode* node) {
    if (!node || node->ToDocument()) return "";
    if (node->ToComment()) return "#comment";
    if (node->ToText()) return "#text";
    return node->Value();
}

bool CopyIfPresent(const char* text, char* dst, int len) {
    return text && CopyTruncated(dst, len, text);
}

// Null for a node that has no such thing as data.
const char* DataOf(const TiXmlNode* node) {
    if (!node || node->ToDocument()) return "";
    if (node->ToUnknown()) return nullptr;
    // GetText sees a text only where it is the first child. An element that starts with another
    // element, or has no children, therefore reads as empty.
    const char* data = node->ToElement() ? node->ToElement()->GetText() : node->Value();
    return data ? data : "";
}

const char* AttributeOf(const TiXmlElement* element, const char* name) {
    return element && name ? element->Attribute(name) : nullptr;
}

}  // namespace

bool CTXMLParser::Save(const char* path) const {
    if (!m_document || !path) return false;
    // The mark makes TinyXML read the file back as UTF-8.
    const std::string text = kUtf8ByteOrderMark + Print(m_document.get());
    return common::WriteFileAtomically(path, common::AsBytes(text));
}

bool CTXMLParser::GetDoc(char* dst, int len) const {
    return CopyTruncated(dst, len, Print(m_document.get()));
}

XmlNodeType CTXMLParser::GetNodeType() const {
    if (!m_main) return XmlNodeType::None;
    if (const TiXmlText* text = m_main->ToText()) return text->CDATA() ? XmlNodeType::CData : XmlNodeType::Text;
    if (m_main->ToComment()) return XmlNodeType::Comment;
    // The document is tested too, since OutOfElem can make it the main node. What is left after
    // this is an element or markup unknown to TinyXML, such as a DOCTYPE.
    if (m_main->ToDeclaration() || m_main->ToDocument()) return XmlNodeType::ProcessingInstruction;
    return XmlNodeType::Element;
}

bool CTXMLParser::GetTagName(char* dst, int len) const {
    return CopyTruncated(dst, len, TagName(m_main));
}

bool CTXMLParser::GetChildTagName(char* dst, int len) const {
    // Only a child is told apart as CDATA; the same node as main is named "#text".
    const bool isCData = m_child && m_child->ToText() && m_child->ToText()->CDATA();
    return CopyTruncated(dst, len, isCData ? "#cdata-section" : TagName(m_child));
}

bool CTXMLParser::GetData(char* dst, int len) const {
    return CopyIfPresent(DataOf(m_main), dst, len);
}

bool CTXMLParser::GetChildData(char* dst, int len) const {
    return CopyIfPresent(DataOf(m_child), dst, len);
}

bool CTXMLParser::GetElemContent(char* dst, int len) const {
    const TiXmlElement* element = AsElement(m_main);
    // Unlike GetData, this answers false for an element without a leading text.
    return element && CopyIfPresent(element->GetText(), dst, len);
}

bool CTXMLParser::GetAttrib(const char* name, char* dst, int len) const {
    return CopyIfPresent(AttributeOf(AsElement(m_main), name), dst, len);
}

bool CTXMLParser::GetChildAttrib(const char* name, char* dst, int len) const {
    return CopyIfPresent(AttributeOf(AsElement(m_child), name), dst, len);
}

bool CTXMLParser::GetAttribName(int index, char* dst, int len) const {
    const TiXmlElement* element = AsElement(m_main);
    const TiXmlAttribute* attribute = element && index >= 0 ? element->FirstAttribute() : nullptr;
    // Counts from zero: with the attributes id and str, 1 gives "str", while 2 or a negative index
    // gives an empty name and still true.
    for (; attribute && index > 0; --index) attribute = attribute->Next();
    return CopyTruncated(dst, len, attribute ? attribute->Name() : "");
}

bool CTXMLParser::GetSubDoc(char* dst, int len) const {
    // A main node that is no element prints as empty, whereas GetChildSubDoc prints a child of any
    // kind.
    return CopyTruncated(dst, len, Print(AsElement(m_main)));
}

bool CTXMLParser::GetChildSubDoc(char* dst, int len) const {
    return CopyTruncated(dst, len, Print(m_child));
}

std::optional<std::string> CTXMLParser::Attrib(const char* name) const {
    const char* value = AttributeOf(AsElement(m_main), name);
    if (!value) return std::nullopt;
    return value;
}

}  // namespace LxGame
