/*
 * Loads text into a TinyXML document and moves the cursor over it. Files and texts both end in
 * Load(const void*), which empties the object first, so a text that fails leaves no document, not
 * even the earlier one. FindElem and FindChildElem search forward among siblings, while IntoElem
 * and OutOfElem shift the three positions one level down or up. The positions are plain pointers
 * into the document, so Finalize clears them along with it.
 */
#include "hall/runtime/text/xml/txml_parser.h"

#include <strings.h>

#include "common/atomic_file.h"
#include "hall/api/system_api.h"
#include "hall/runtime/text/xml/xml_nesting.h"

namespace LxGame {
namespace {

// CR LF and a lone CR become LF, as they do when TinyXML reads a file.
std::string FoldLineEnds(const char* text) {
    std::string folded;
    for (; *text; ++text) {
        // The LF of the pair is added on the next turn, so "a", CR, LF, "b" keeps one line end.
        if (text[0] == '\r' && text[1] == '\n') continue;
        folded += *text == '\r' ? '\n' : *text;
    }
    return folded;
}

// The first element of that name after `current`, or in `container` when there is no current node.
TiXmlElement* NextElement(TiXmlNode* container, TiXmlNode* current, const char* name) {
    if (!current && !container) return nullptr;
    // Starting after the current node lets repeated calls walk through the matches. Names compare
    // without regard to case, and a null or empty one matches any element.
    TiXmlElement* element = current ? current->NextSiblingElement() : container->FirstChildElement();
    if (!name || !*name) return element;
    while (element && strcasecmp(element->Value(), name) != 0) element = element->NextSiblingElement();
    return element;
}

bool IsOfType(const TiXmlNode& node, XmlNodeType type) {
    switch (type) {
        case XmlNodeType::Element: return node.ToElement() || node.ToUnknown();
        case XmlNodeType::Text: return node.ToText();
        case XmlNodeType::CData: return node.ToText() && node.ToText()->CDATA();
        case XmlNodeType::ProcessingInstruction: return node.ToDeclaration();
        case XmlNodeType::Comment: return node.ToComment();
        case XmlNodeType::DocumentType: return node.ToUnknown();
        default: return false;
    }
}

}  // namespace

bool CTXMLParser::Initialize() {
    Finalize();
    return true;
}

void CTXMLParser::Finalize() {
    ResetPos();
    m_savedPositions.clear();
    m_document.reset();
}

// TinyXML steps over a whole UTF-8 character on seeing its first byte. In a text that is cut inside one it would pass
// a single terminator and read on, so the text gets as many as such a step can span.
void CTXMLParser::ParseIntoDocument(std::string text) {
    constexpr size_t kLongestUtf8Sequence = 4;
    // TinyXML descends into elements by recursion, so the depth is bounded before it starts. The
    // error set here makes Load drop the document.
    if (NestsTooDeeply(text)) {
        return m_document->SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, TIXML_DEFAULT_ENCODING);
    }
    m_document->Parse(text.append(kLongestUtf8Sequence, '\0').c_str());
}

bool CTXMLParser::Load(const char* path) {
    return SystemAPI().IsFileExist(path) && LoadXML(path);
}

bool CTXMLParser::LoadXML(const char* path) {
    // A file that cannot be read counts as an empty text, which TinyXML reports as an error, so
    // the load fails.
    const common::Bytes contents = common::ReadWholeFile(path).value_or(common::Bytes());
    return SetDoc(std::string(common::AsText(contents)).c_str());
}

bool CTXMLParser::Load(const void* text) {
    Finalize();
    m_document = std::make_unique<TiXmlDocument>();
    ParseIntoDocument(FoldLineEnds(text ? static_cast<const char*>(text) : ""));
    if (m_document->Error()) Finalize();
    return IsWellFormed();
}

bool CTXMLParser::SetDoc(const char* text) {
    // The cast picks the overload for text; a plain char pointer would be taken for a path.
    return Load(static_cast<const void*>(text));
}

bool CTXMLParser::IsWellFormed() const {
    return m_document != nullptr;
}

int CTXMLParser::GetDocFlags() const {
    return 0;
}

void CTXMLParser::SetDocFlags(int /*flags*/) {}

// Printing always indents, so there is nothing to do.
void CTXMLParser::FormatXML() {}

void CTXMLParser::MoveMainTo(TiXmlNode* node) {
    m_parent = node->Parent();
    m_main = node;
    m_child = nullptr;
}

void CTXMLParser::MoveChildTo(TiXmlNode* node) {
    // MoveMainTo clears the child, so the child has to be set after it.
    MoveMainTo(node->Parent());
    m_child = node;
}

bool CTXMLParser::FindElem(const char* name) {
    TiXmlElement* found = NextElement(ParentOrDocument(), m_main, name);
    // A failed search leaves the cursor where it was.
    if (found) MoveMainTo(found);
    return found;
}

bool CTXMLParser::FindChildElem(const char* name) {
    // Without a main node the first element of this level becomes it, and stays so even if no
    // child is found.
    if (!m_main && !FindElem(nullptr)) return false;
    TiXmlElement* found = NextElement(m_main, m_child, name);
    if (found) MoveChildTo(found);
    return found;
}

XmlNodeType CTXMLParser::FindNode(XmlNodeType type) {
    // The search begins with the main node itself, so a match there stays put. Each round scans
    // one level, then goes down from its first node only: with a holding b and its sibling c
    // holding d, it tries a, c, b and never d.
    TiXmlNode* start = m_main ? m_main : m_parent ? m_parent->FirstChild() : m_document.get();
    for (; start; start = start->FirstChild()) {
        for (TiXmlNode* node = start; node; node = node->NextSibling()) {
            if (!IsOfType(*node, type)) continue;
            MoveMainTo(node);
            return GetNodeType();
        }
    }
    return XmlNodeType::NotFound;
}

bool CTXMLParser::IntoElem() {
    if (!AsElement(m_main)) return false;
    m_parent = m_main;
    // A child found earlier becomes the main node. Without one this is null, and the next FindElem
    // starts with the first element inside.
    m_main = m_child;
    m_child = nullptr;
    return true;
}

bool CTXMLParser::OutOfElem() {
    if (!m_parent) return false;
    m_child = m_main;
    m_main = m_parent;
    m_parent = m_parent->Parent();
    return true;
}

void CTXMLParser::ResetChildPos() {
    m_child = nullptr;
}

void CTXMLParser::ResetMainPos() {
    m_main = m_child = nullptr;
}

void CTXMLParser::ResetPos() {
    m_parent = m_main = m_child = nullptr;
}

bool CTXMLParser::SavePos(const char* name) {
    if (!name) return false;
    // The deepest position is enough, as RestorePos rebuilds those above it from the parent links.
    m_savedPositions[name] = m_child  ? SavedPos{m_child, Level::Child}
                             : m_main ? SavedPos{m_main, Level::Main}
                                      : SavedPos{m_parent, Level::Parent};
    return true;
}

bool CTXMLParser::RestorePos(const char* name) {
    const auto saved = name ? m_savedPositions.find(name) : m_savedPositions.end();
    if (saved == m_savedPositions.end()) return false;
    const auto [node, level] = saved->second;
    switch (level) {
        case Level::Child: MoveChildTo(node); break;
        case Level::Main: MoveMainTo(node); break;
        case Level::Parent:
            m_parent = node;
            ResetMainPos();
            break;
    }
    return true;
}

}  // namespace LxGame
