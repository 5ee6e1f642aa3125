// Turns property-list XML into a tree of dictionaries, arrays and strings. A parser serves one parse.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/settings/sax_reader.h"
#include "platform/engine/core/values.h"

class XMLParser final : private ISaxDelegate {
public:
    // Each gives the first container of its kind, filled as far as the text is well-formed; null when there is none.
    engine::Ref<engine::Dictionary> dictionaryWithXmlData(std::string_view xml);
    engine::Ref<engine::Array> arrayWithXmlData(std::string_view xml);
    engine::Ref<engine::Dictionary> dictionaryWithContentsOfFile(std::string_view path);
    engine::Ref<engine::Array> arrayWithContentsOfFile(std::string_view path);

private:
    void startElement(std::string_view name, const std::vector<XmlAttribute>& attributes) override;
    void endElement(std::string_view name) override;
    void textHandler(std::string_view text) override;

    template <class Container>
    void Open(engine::Ref<Container>& root);
    void Store(const engine::Ref<engine::Object>& value);

    engine::Ref<engine::Dictionary> m_rootDictionary;
    engine::Ref<engine::Array> m_rootArray;
    std::vector<engine::Ref<engine::Object>> m_open;  // The innermost container is last.
    std::string m_key;
    std::string m_value;
    std::string* m_textTarget = nullptr;  // The key or the value while their element is open.
};
