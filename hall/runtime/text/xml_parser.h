// A cursor over one XML document. It has three positions: the main node, its parent, and the
// current child of the main node.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace LxGame {

enum class XmlNodeType : int {
    NotFound = -1,
    None = 0,
    Element = 1,
    Text = 2,
    Whitespace = 4,
    CData = 8,
    ProcessingInstruction = 16,
    Comment = 32,
    DocumentType = 64,
    ExcludeWhitespace = 123,
    LoneEndTag = 128,
};

// The flags of the add operations.
constexpr int kXmlWithCData = 1;
constexpr int kXmlInsert = 0x2000;  // first among its siblings instead of last
constexpr int kXmlChild = 0x4000;   // under the main element instead of beside it

// A text result is cut to `len` - 1 bytes and terminated; where there is nothing to read it is empty, except that a
// missing attribute or element content answers false. A move or a change at a missing position, or on a node of the
// wrong kind, answers false and changes nothing.
class ITinyXMLParser {
public:
    virtual ~ITinyXMLParser() = default;

    virtual bool Initialize() = 0;
    virtual void Finalize() = 0;

    // Beware the overloads: a `const char*` is a path, a `const void*` a zero-terminated document.
    virtual bool Load(const char* path) = 0;
    virtual bool Load(const void* text) = 0;
    virtual bool SetDoc(const char* text) = 0;
    virtual bool IsWellFormed() const = 0;
    virtual bool Save(const char* path) const = 0;
    virtual bool GetDoc(char* dst, int len) const = 0;
    virtual int GetDocFlags() const = 0;
    virtual void SetDocFlags(int flags) = 0;
    virtual void FormatXML() = 0;

    // The next element of that name, whatever its case; without a name, the next element.
    virtual bool FindElem(const char* name = nullptr) = 0;
    virtual bool FindChildElem(const char* name = nullptr) = 0;
    virtual XmlNodeType FindNode(XmlNodeType type) = 0;
    virtual bool IntoElem() = 0;
    virtual bool OutOfElem() = 0;
    virtual void ResetChildPos() = 0;
    virtual void ResetMainPos() = 0;
    virtual void ResetPos() = 0;
    virtual bool SavePos(const char* name) = 0;
    virtual bool RestorePos(const char* name) = 0;

    virtual XmlNodeType GetNodeType() const = 0;
    virtual bool GetTagName(char* dst, int len) const = 0;
    virtual bool GetChildTagName(char* dst, int len) const = 0;
    virtual bool GetData(char* dst, int len) const = 0;
    virtual bool GetChildData(char* dst, int len) const = 0;
    virtual bool GetElemContent(char* dst, int len) const = 0;
    virtual bool GetAttrib(const char* name, char* dst, int len) const = 0;
    virtual bool GetChildAttrib(const char* name, char* dst, int len) const = 0;
    virtual bool GetAttribName(int index, char* dst, int len) const = 0;
    virtual bool GetSubDoc(char* dst, int len) const = 0;
    virtual bool GetChildSubDoc(char* dst, int len) const = 0;
    // The main element's attribute, whole.
    virtual std::optional<std::string> Attrib(const char* name) const = 0;

    virtual bool AddElem(const char* name, const char* data = nullptr, int flags = 0) = 0;
    virtual bool InsertElem(const char* name, const char* data = nullptr, int flags = 0) = 0;
    virtual bool AddChildElem(const char* name, const char* data = nullptr, int flags = 0) = 0;
    virtual bool InsertChildElem(const char* name, const char* data = nullptr, int flags = 0) = 0;
    virtual bool AddSubDoc(const char* text) = 0;
    virtual bool InsertSubDoc(const char* text) = 0;
    virtual bool AddChildSubDoc(const char* text) = 0;
    virtual bool InsertChildSubDoc(const char* text) = 0;
    virtual bool AddNode(XmlNodeType type, const char* text) = 0;
    virtual bool InsertNode(XmlNodeType type, const char* text) = 0;

    // These replace an attribute that is already there.
    virtual bool AddAttrib(const char* name, const char* value) = 0;
    virtual bool AddChildAttrib(const char* name, const char* value) = 0;
    // These append a CDATA section, whatever the flags.
    virtual bool SetData(const char* text, int flags = 0) = 0;
    virtual bool SetChildData(const char* text, int flags = 0) = 0;
    virtual bool SetElemContent(const char* text) = 0;

    virtual bool RemoveElem() = 0;
    virtual bool RemoveChildElem() = 0;
    virtual bool RemoveNode() = 0;
    virtual bool RemoveAttrib(const char* name) = 0;

    // The same with numbers, written in decimal.
    bool AddElem(const char* name, int value, int flags = 0);
    bool InsertElem(const char* name, int value, int flags = 0);
    bool AddChildElem(const char* name, int value, int flags = 0);
    bool InsertChildElem(const char* name, int value, int flags = 0);
    bool AddAttrib(const char* name, int value);
    bool AddChildAttrib(const char* name, int value);
    bool SetData(int value);
    bool SetChildData(int value);

    bool SetAttrib(const char* name, const char* value) { return AddAttrib(name, value); }
    bool SetAttrib(const char* name, int value) { return AddAttrib(name, value); }
    bool SetChildAttrib(const char* name, const char* value) { return AddChildAttrib(name, value); }
    bool SetChildAttrib(const char* name, int value) { return AddChildAttrib(name, value); }
};

extern "C" {
ITinyXMLParser* CreateXMLParser();
void ReleaseXMLParser(ITinyXMLParser** parser);

// Of the main position, or empty. Each answer lasts until the function's next call.
const char* GetTagName(ITinyXMLParser* parser, unsigned len);
const char* GetAttrib(ITinyXMLParser* parser, const char* name, unsigned len);
}

// An owned parser: `XmlParserPtr xml(CreateXMLParser());`.
using XmlParserPtr = std::unique_ptr<ITinyXMLParser>;

}  // namespace LxGame
