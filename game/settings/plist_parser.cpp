/*
 * Builds a container tree from the events of WalkXml. m_open is the stack of containers still
 * open, and Store puts each finished value into the innermost one, under the latest key if that is
 * a dictionary. The roots and the stack outlive a parse, which is why a parser must not be used
 * twice.
 */
#include "game/settings/plist_parser.h"

#include <utility>

#include "platform/engine/resources/file_paths.h"

using engine::Ref;

namespace {

bool IsTextElement(std::string_view name) {
    return name == "string" || name == "integer" || name == "real";
}

// An unreadable file becomes an empty text, for which WalkXml reports nothing, so the result is
// null.
std::string ReadFile(std::string_view path) {
    return engine::FilePaths::Shared().Read(path).value_or("");
}

}  // namespace

Ref<engine::Dictionary> XMLParser::dictionaryWithXmlData(std::string_view xml) {
    WalkXml(xml, *this);
    return m_rootDictionary;
}

Ref<engine::Array> XMLParser::arrayWithXmlData(std::string_view xml) {
    WalkXml(xml, *this);
    return m_rootArray;
}

Ref<engine::Dictionary> XMLParser::dictionaryWithContentsOfFile(std::string_view path) {
    return dictionaryWithXmlData(ReadFile(path));
}

Ref<engine::Array> XMLParser::arrayWithContentsOfFile(std::string_view path) {
    return arrayWithXmlData(ReadFile(path));
}

template <class Container>
void XMLParser::Open(Ref<Container>& root) {
    const Ref<Container> container = new Container;
    if (!root) root = container;
    // The container is stored before it is pushed, or it would be added to itself. This also uses
    // up the parent's key before inner keys overwrite it.
    Store(container);
    m_open.emplace_back(container);
}

void XMLParser::startElement(std::string_view name, const std::vector<XmlAttribute>&) {
    m_textTarget = nullptr;
    if (name == "dict") {
        Open(m_rootDictionary);
    } else if (name == "array") {
        Open(m_rootArray);
    } else if (name == "key") {
        m_key.clear();
        m_textTarget = &m_key;
    } else if (IsTextElement(name)) {
        m_textTarget = &m_value;
    }
}

void XMLParser::endElement(std::string_view name) {
    m_textTarget = nullptr;
    if (name == "dict" || name == "array") {
        if (!m_open.empty()) m_open.pop_back();
    } else if (name == "true" || name == "false") {
        // Booleans and numbers become strings too: true gives "1", and an integer element holding
        // 5 gives "5".
        Store(new engine::String(name == "true" ? "1" : "0"));
    } else if (IsTextElement(name)) {
        Store(new engine::String(std::exchange(m_value, {})));
    }
}

void XMLParser::textHandler(std::string_view text) {
    // Without a target the text is dropped, such as the line breaks between elements.
    if (m_textTarget) m_textTarget->append(text);
}

void XMLParser::Store(const Ref<engine::Object>& value) {
    if (m_open.empty()) return;
    engine::Object* container = m_open.back();
    if (auto* array = dynamic_cast<engine::Array*>(container)) {
        array->Add(value);
    } else {
        // Open pushes only arrays and dictionaries, so what is not an array must be a dictionary.
        static_cast<engine::Dictionary*>(container)->Set(m_key, value);
    }
}
