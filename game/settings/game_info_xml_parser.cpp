/*
 * Feeds a configuration file through WalkXml and writes what it recognises straight into the
 * shared settings store. Ticket prices and tasks stand in attributes, so startElement handles them
 * at once; update information stands in element text, which textHandler gathers under the key that
 * startElement chose. Two flags limit update keys and tasks to their enclosing elements, while
 * ticket prices are taken wherever their element stands.
 */
#include "game/settings/game_info_xml_parser.h"

#include "common/numbers.h"
#include "game/settings/user_default.h"
#include "platform/engine/resources/file_paths.h"

namespace {

constexpr std::string_view kUpdateInfoElement = "WexalUpdateInfo";
constexpr std::string_view kTaskListElement = "GameProgressTask";

VADUserDefault& Store() {
    return *VADUserDefault::sharedUserDefault();
}

bool IsUpdateKey(std::string_view name) {
    return name == "MiniVersion" || name == "CurrVersion" || name == Utils::getGameUpdateKey();
}

// Merges by attribute name: a name seen again is overwritten, and one that this file lacks keeps
// its earlier price.
void StoreTickets(const std::vector<XmlAttribute>& attributes) {
    for (const auto& [name, value] : attributes) Store().getSceneTickets()[std::string(name)] = value;
}

// A field that the element does not name keeps what an earlier file put there.
void AddTask(const std::vector<XmlAttribute>& attributes) {
    GameProgressTask& list = Store().GetGameProgressTask();
    // Tasks beyond the capacity are dropped, which keeps the index below inside the array.
    if (list.count >= GameProgressTask::kCapacity) return;
    OneGameProgressTask& task = list.tasks[list.count++];
    for (const auto& [name, value] : attributes) {
        if (name == "nScene") task.scene = common::LeadingNumber<std::int32_t>(value);
        if (name == "nCondition") task.condition = common::LeadingNumber<std::int32_t>(value);
        if (name == "nWinBeans") task.winBeans = common::LeadingNumber<std::int32_t>(value);
        if (name == "MissionId") task.missionId = common::LeadingNumber<std::int32_t>(value);
        if (name == "nWinText") task.winText = value;
    }
}

}  // namespace

GameInfoXMLParser* GameInfoXMLParser::parserWithFile(std::string_view path) {
    auto* parser = engine::Make<GameInfoXMLParser>();
    return parser->initHXmlParse(path) ? parser : nullptr;
}

bool GameInfoXMLParser::initHXmlParse(std::string_view path) {
    m_inUpdateInfo = false;
    m_inTaskList = false;
    m_key.clear();
    const auto xml = engine::FilePaths::Shared().Read(path);
    if (xml) WalkXml(*xml, *this);
    // Success means that the file was read; malformed XML still gives true.
    return xml.has_value();
}

void GameInfoXMLParser::startElement(std::string_view name, const std::vector<XmlAttribute>& attributes) {
    // A child inside a wanted element resets the key, so neither the child's text nor what follows
    // it is stored.
    m_key = m_inUpdateInfo && IsUpdateKey(name) ? name : "";
    m_text.clear();
    if (name == kUpdateInfoElement) {
        m_inUpdateInfo = true;
    } else if (name == "SceneTickets") {
        StoreTickets(attributes);
    } else if (name == kTaskListElement) {
        m_inTaskList = true;
        // Resetting the count lets this list replace the earlier one; a file without the element
        // leaves the earlier tasks in force.
        Store().GetGameProgressTask().count = 0;
    } else if (m_inTaskList && name == "TaskInfo") {
        AddTask(attributes);
    }
}

void GameInfoXMLParser::endElement(std::string_view name) {
    if (name == kUpdateInfoElement) m_inUpdateInfo = false;
    if (name == kTaskListElement) m_inTaskList = false;
    m_key.clear();
}

void GameInfoXMLParser::textHandler(std::string_view text) {
    if (m_key.empty()) return;
    m_text += text;
    // Text that arrives as "1.0" and ".1" is stored first as "1.0" and then as "1.0.1". An element
    // without text leaves the earlier value.
    Store().getUpdateInfo()[m_key] = m_text;
}
