/*
 * Changes the document around the cursor. AddElem and its variants hang an element beside the main
 * node or below it, PlaceSubDoc does the like with parsed text, and PlaceNode sorts the other node
 * kinds to their own helpers. TinyXML copies a node on insertion, so the helpers build theirs as
 * locals, and the cursor must move to the copy that the insertion returns. Removal frees a whole
 * subtree, so RemoveAt first drops the positions that point into it.
 */
#include "hall/runtime/text/xml/txml_parser.h"

namespace LxGame {
namespace {

const char* OrEmpty(const char* text) {
    return text ? text : "";
}

TiXmlText MakeText(const char* text, bool asCData) {
    TiXmlText node(OrEmpty(text));
    node.SetCDATA(asCData);
    return node;
}

TiXmlElement MakeElement(const char* name, const char* data, bool asCData) {
    TiXmlElement element(name && *name ? name : " ");
    if (data && *data) element.InsertEndChild(MakeText(data, asCData));
    return element;
}

template <class Node>
Node MakeLeaf(const char* text) {
    Node node;
    node.SetValue(OrEmpty(text));
    return node;
}

bool SetAttribute(TiXmlElement* element, const char* name, const char* value) {
    if (!element || !name || !value) return false;
    element->SetAttribute(name, value);
    return true;
}

bool AppendCData(TiXmlElement* element, const char* text) {
    return element && element->InsertEndChild(MakeText(text, true));
}

// Climbs towards the top. The root counts as inside itself, and a null node is inside nothing.
bool IsInside(const TiXmlNode* node, const TiXmlNode* root) {
    while (node && node != root) node = node->Parent();
    return node;
}

// Reads a text one node at a time, which TinyXML lets only its own nodes do.
class NodeReader : private TiXmlDocument {
public:
    explicit NodeReader(const char* text) : m_rest(text) {}

    // Null where no node begins. A node that fails to parse is given as far as it was read, and is the last.
    std::unique_ptr<TiXmlNode> Next() {
        m_rest = SkipWhiteSpace(m_rest, TIXML_DEFAULT_ENCODING);
        // Identify allocates the node, so the pointer takes it over at once. Parse answers null on
        // failure, and with no rest left the next call finds no node.
        std::unique_ptr<TiXmlNode> node(Identify(m_rest, TIXML_DEFAULT_ENCODING));
        if (node) m_rest = node->Parse(m_rest, nullptr, TIXML_DEFAULT_ENCODING);
        return node;
    }

private:
    const char* m_rest;
};

void ReadNodesInto(TiXmlElement& container, const char* text, bool insert) {
    NodeReader reader(text);
    while (const auto node = reader.Next()) {
        // Each insertion goes to the very front, so the nodes end up in reverse: a and b put
        // before x give b, a, x.
        if (insert && container.FirstChildElement()) {
            container.InsertBeforeChild(container.FirstChild(), *node);
        } else {
            container.InsertEndChild(*node);
        }
    }
}

}  // namespace

bool CTXMLParser::AddElem(const char* name, const char* data, int flags) {
    // Only the exact flag makes CDATA; with any further bit set, the data becomes plain text.
    const TiXmlElement element = MakeElement(name, data, flags == kXmlWithCData);
    const bool asChild = flags & kXmlChild;
    // Without a main node the element goes to the end of the container, even for an insert, and a
    // missing document is created.
    if (!asChild && !m_main) {
        if (!m_document) m_document = std::make_unique<TiXmlDocument>();
        MoveMainTo(ParentOrDocument()->InsertEndChild(element));
        return true;
    }

    TiXmlNode* container = asChild ? m_main : m_parent;
    if (!container) return false;
    // Inserting means the front of the container, not the place before the main node: with a and b
    // there and main on b, c gives c, a, b.
    TiXmlNode* added = flags & kXmlInsert ? container->InsertBeforeChild(container->FirstChild(), element)
                                          : container->InsertEndChild(element);
    if (added) asChild ? MoveChildTo(added) : MoveMainTo(added);
    return added;
}

bool CTXMLParser::InsertElem(const char* name, const char* data, int flags) {
    return AddElem(name, data, flags | kXmlInsert);
}

bool CTXMLParser::AddChildElem(const char* name, const char* data, int flags) {
    return AddElem(name, data, flags | kXmlChild);
}

bool CTXMLParser::InsertChildElem(const char* name, const char* data, int flags) {
    return AddElem(name, data, flags | kXmlInsert | kXmlChild);
}

bool CTXMLParser::AddSubDoc(const char* text) {
    return PlaceSubDoc(text, 0);
}

bool CTXMLParser::InsertSubDoc(const char* text) {
    return PlaceSubDoc(text, kXmlInsert);
}

bool CTXMLParser::AddChildSubDoc(const char* text) {
    return PlaceSubDoc(text, kXmlChild);
}

bool CTXMLParser::InsertChildSubDoc(const char* text) {
    return PlaceSubDoc(text, kXmlInsert | kXmlChild);
}

bool CTXMLParser::PlaceSubDoc(const char* text, int flags) {
    const bool asChild = flags & kXmlChild;
    TiXmlNode* container = asChild ? m_main : m_parent;
    // Without a main node the document takes the text when the container asked for is missing.
    if (!container && !m_main) container = m_document.get();
    if (!container) return false;

    if (container->ToElement()) ReadNodesInto(*container->ToElement(), OrEmpty(text), flags & kXmlInsert);
    // For a document the insert flag plays no part, and a text that fails to parse still ends in
    // true.
    if (container->ToDocument()) ParseIntoDocument(OrEmpty(text));
    // The cursor goes to the container's first child, which may be an older node when the text was
    // added at the end.
    m_main = asChild ? container : container->FirstChild();
    m_child = asChild ? container->FirstChild() : nullptr;
    return true;
}

bool CTXMLParser::AddNode(XmlNodeType type, const char* text) {
    return PlaceNode(type, text, false);
}

bool CTXMLParser::InsertNode(XmlNodeType type, const char* text) {
    return PlaceNode(type, text, true);
}

bool CTXMLParser::PlaceNode(XmlNodeType type, const char* text, bool insert) {
    using enum XmlNodeType;
    switch (type) {
        case Element:
        case LoneEndTag: return AddElem(text, nullptr, insert ? kXmlInsert : 0);
        case Text:
        case CData: return PlaceLeaf(MakeText(text, type == CData), insert);
        case Comment: return PlaceLeaf(MakeLeaf<TiXmlComment>(text), insert);
        // TinyXML prints such a node as its text between angle brackets, so the text must bring
        // its own exclamation mark.
        case DocumentType: return PlaceLeaf(MakeLeaf<TiXmlUnknown>(text), insert);
        case ProcessingInstruction: return PlaceDeclaration(OrEmpty(text), insert);
        case Whitespace:
        case ExcludeWhitespace: return true;
        default: return false;
    }
}

bool CTXMLParser::PlaceDeclaration(const char* version, bool insert) {
    if (!m_document) return false;
    const TiXmlDeclaration declaration(version, "", "");
    TiXmlNode* first = m_document->FirstChild();
    return insert && first ? m_document->InsertBeforeChild(first, declaration)
                           : m_document->InsertEndChild(declaration);
}

bool CTXMLParser::PlaceLeaf(const TiXmlNode& leaf, bool insert) {
    if (!m_document) return false;
    // An added leaf becomes the last child of the main node and the cursor stays. An inserted one
    // becomes the sibling before the main node and the cursor moves to it; with no such place, it
    // goes to the end of the container.
    if (!insert) return (m_main ? m_main : ParentOrDocument())->InsertEndChild(leaf);
    const bool beforeMain = m_main && m_main->Parent();
    MoveMainTo(beforeMain ? m_main->Parent()->InsertBeforeChild(m_main, leaf)
                          : ParentOrDocument()->InsertEndChild(leaf));
    return true;
}

bool CTXMLParser::AddAttrib(const char* name, const char* value) {
    return SetAttribute(AsElement(m_main), name, value);
}

bool CTXMLParser::AddChildAttrib(const char* name, const char* value) {
    return SetAttribute(AsElement(m_child), name, value);
}

bool CTXMLParser::SetData(const char* text, int /*flags*/) {
    return AppendCData(AsElement(m_main), text);
}

bool CTXMLParser::SetChildData(const char* text, int /*flags*/) {
    return AppendCData(AsElement(m_child), text);
}

bool CTXMLParser::SetElemContent(const char* text) {
    if (!m_main) return false;
    TiXmlNode* first = m_main->FirstChild();
    // Only a text that comes first is replaced, and it stays CDATA if it was. Where an element
    // comes first, the new text is appended at the end.
    if (!m_main->ToElement() || !first || !first->ToText()) return m_main->InsertEndChild(MakeText(text, false));
    first->SetValue(OrEmpty(text));
    return true;
}

bool CTXMLParser::RemoveElem() {
    return RemoveAt(m_main);
}

bool CTXMLParser::RemoveChildElem() {
    return RemoveAt(m_child);
}

bool CTXMLParser::RemoveNode() {
    return RemoveAt(m_main);
}

bool CTXMLParser::RemoveAttrib(const char* name) {
    TiXmlElement* element = AsElement(m_main);
    if (!element || !name || !*name) return false;
    element->RemoveAttribute(name);
    return true;
}

// The position steps back, so that the next search goes on where the node was.
bool CTXMLParser::RemoveAt(TiXmlNode*& position) {
    TiXmlNode* node = position;
    if (!node || !node->Parent()) return false;
    // Null makes the next search start with the container's first element. Of a, b, c, removing b
    // leaves the position on a and the next found is c; removing a leaves null and the next is b.
    TiXmlNode* previous = node == node->Parent()->FirstChildElement() ? nullptr : node->PreviousSibling();
    // Must run before RemoveChild, as it climbs parent links that the removal frees. It also nulls
    // the position passed in, which is why that is set afterwards and the node is kept in a local.
    ForgetPositionsInside(node);
    position = previous;
    return node->Parent()->RemoveChild(node);
}

// A saved name whose node goes is erased, so RestorePos answers false for it instead of following
// a freed pointer.
void CTXMLParser::ForgetPositionsInside(const TiXmlNode* root) {
    std::erase_if(m_savedPositions, [root](const auto& saved) { return IsInside(saved.second.node, root); });
    for (TiXmlNode** position : {&m_parent, &m_main, &m_child}) {
        if (IsInside(*position, root)) *position = nullptr;
    }
}

}  // namespace LxGame
