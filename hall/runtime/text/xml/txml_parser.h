// The XML cursor over a TinyXML document. Loading and moving are in txml_parser.cpp, reading in txml_reading.cpp and
// changing in txml_editing.cpp.
#pragma once

#include <tinyxml.h>

#include <map>

#include "hall/runtime/text/string_manipulate.h"
#include "hall/runtime/text/xml_parser.h"

namespace LxGame {

// Reads and edits a document through three positions, parent, main and child, which normally lie
// one level apart. Searches run among the siblings of the main or child node. The nodes belong to
// the document and the positions only point at them, so code that frees nodes must also clear the
// positions and the saved ones. The main node can be of any kind, even the document itself after
// OutOfElem from the top level, so its type must be checked before use.
class CTXMLParser final : public ITinyXMLParser, public StringManipulate<CTXMLParser> {
public:
    bool Initialize() override;
    void Finalize() override;

    bool Load(const char* path) override;
    bool Load(const void* text) override;
    bool SetDoc(const char* text) override;
    bool IsWellFormed() const override;
    bool Save(const char* path) const override;
    bool GetDoc(char* dst, int len) const override;
    int GetDocFlags() const override;
    void SetDocFlags(int flags) override;
    void FormatXML() override;

    bool FindElem(const char* name) override;
    bool FindChildElem(const char* name) override;
    // Answers the kind of the node found, which may differ from the one asked for: a search for
    // Text can stop at a CData.
    XmlNodeType FindNode(XmlNodeType type) override;
    bool IntoElem() override;
    bool OutOfElem() override;
    void ResetChildPos() override;
    void ResetMainPos() override;
    void ResetPos() override;
    bool SavePos(const char* name) override;
    bool RestorePos(const char* name) override;

    XmlNodeType GetNodeType() const override;
    bool GetTagName(char* dst, int len) const override;
    bool GetChildTagName(char* dst, int len) const override;
    bool GetData(char* dst, int len) const override;
    bool GetChildData(char* dst, int len) const override;
    bool GetElemContent(char* dst, int len) const override;
    bool GetAttrib(const char* name, char* dst, int len) const override;
    bool GetChildAttrib(const char* name, char* dst, int len) const override;
    bool GetAttribName(int index, char* dst, int len) const override;
    bool GetSubDoc(char* dst, int len) const override;
    bool GetChildSubDoc(char* dst, int len) const override;
    // Gives the whole value, where GetAttrib cuts it to the buffer, and tells a missing attribute
    // from an empty one.
    std::optional<std::string> Attrib(const char* name) const override;

    bool AddElem(const char* name, const char* data, int flags) override;
    bool InsertElem(const char* name, const char* data, int flags) override;
    bool AddChildElem(const char* name, const char* data, int flags) override;
    bool InsertChildElem(const char* name, const char* data, int flags) override;
    bool AddSubDoc(const char* text) override;
    bool InsertSubDoc(const char* text) override;
    bool AddChildSubDoc(const char* text) override;
    bool InsertChildSubDoc(const char* text) override;
    bool AddNode(XmlNodeType type, const char* text) override;
    bool InsertNode(XmlNodeType type, const char* text) override;

    bool AddAttrib(const char* name, const char* value) override;
    bool AddChildAttrib(const char* name, const char* value) override;
    bool SetData(const char* text, int flags) override;
    bool SetChildData(const char* text, int flags) override;
    bool SetElemContent(const char* text) override;

    bool RemoveElem() override;
    bool RemoveChildElem() override;
    bool RemoveNode() override;
    bool RemoveAttrib(const char* name) override;

private:
    enum class Level { Parent, Main, Child };

    struct SavedPos {
        // Null only at the Parent level, when the position was saved with nothing selected.
        TiXmlNode* node;
        Level level;
    };
    using SavedPosMap = std::map<std::string, SavedPos>;

    // Null for a missing node and for any other kind, so callers need a single test.
    static TiXmlElement* AsElement(TiXmlNode* node) { return node ? node->ToElement() : nullptr; }

    bool LoadXML(const char* path);
    void ParseIntoDocument(std::string text);
    // The top level is held either as a null parent or as the document itself; this answers the
    // document for both, and null when there is none.
    TiXmlNode* ParentOrDocument() const { return m_parent ? m_parent : m_document.get(); }
    void MoveMainTo(TiXmlNode* node);
    // The node must have a parent, as that becomes the main node.
    void MoveChildTo(TiXmlNode* node);

    bool PlaceNode(XmlNodeType type, const char* text, bool insert);
    bool PlaceDeclaration(const char* version, bool insert);
    bool PlaceLeaf(const TiXmlNode& leaf, bool insert);
    bool PlaceSubDoc(const char* text, int flags);
    bool RemoveAt(TiXmlNode*& position);
    void ForgetPositionsInside(const TiXmlNode* root);

    // Owns the nodes that the positions below point to.
    std::unique_ptr<TiXmlDocument> m_document;
    TiXmlNode* m_parent = nullptr;
    TiXmlNode* m_main = nullptr;
    TiXmlNode* m_child = nullptr;
    // An entry lasts until its node is removed or the document goes; saving under the same name
    // replaces it.
    SavedPosMap m_savedPositions;
};

}  // namespace LxGame
