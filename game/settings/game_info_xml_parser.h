// Reads the game's private configuration, which the hall downloads after login, into the settings store:
// the update information, the rooms' ticket prices and the progress tasks.
#pragma once

#include <string>
#include <string_view>

#include "game/settings/sax_reader.h"
#include "platform/engine/core/object.h"

class GameInfoXMLParser final : public engine::Object, private ISaxDelegate {
public:
    // Null when the file cannot be read. A parse error keeps what was read before it.
    static GameInfoXMLParser* parserWithFile(std::string_view path);
    bool initHXmlParse(std::string_view path);

private:
    void startElement(std::string_view name, const std::vector<XmlAttribute>& attributes) override;
    void endElement(std::string_view name) override;
    void textHandler(std::string_view text) override;

    bool m_inUpdateInfo = false;
    bool m_inTaskList = false;
    std::string m_key;  // The open element whose text is wanted; else empty.
    std::string m_text;
};
