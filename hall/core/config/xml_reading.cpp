#include "hall/core/config/xml_reading.h"

#include <algorithm>
#include <climits>

#include "common/atomic_file.h"
#include "common/numbers.h"
#include "hall/api/file_mgr.h"
#include "hall/api/system_api.h"
#include "platform/log/log.h"

namespace LxGame {

namespace {

XmlParserPtr ParseXml(const std::optional<std::string>& text) {
    if (!text) return nullptr;
    XmlParserPtr xml(CreateXMLParser());
    if (!xml->Load(static_cast<const void*>(text->c_str()))) return nullptr;
    return xml;
}

}  // namespace

XmlParserPtr OpenXml(const std::string& fileName) {
    return ParseXml(ReadWholeFile(fileName));
}

XmlParserPtr OpenSavedXml(const std::string& fileName) {
    return HasSaveDirectory() ? OpenXml(SaveFilePath(fileName)) : nullptr;
}

XmlParserPtr OpenStoredXml(const std::string& fileName) {
    if (!HasSaveDirectory()) return nullptr;
    std::string unread;
    const auto contents = common::ReadStoredFile(SaveFilePath(fileName), unread);
    if (!unread.empty()) platform::LogError("XmlStore", unread);
    return contents ? ParseXml(std::string(common::AsText(*contents))) : nullptr;
}

XmlParserPtr OpenAssetXml(const std::string& fileName) {
    const auto text = ReadNeededFile(fileName);
    XmlParserPtr xml = ParseXml(text);
    if (text && !xml) ReportUnreadableFile(fileName);
    return xml;
}

bool EnterElem(ITinyXMLParser& xml, const char* name) {
    return xml.FindElem(name) && xml.IntoElem();
}

int LeadingInt(const std::string& text) {
    return static_cast<int>(std::clamp<int64_t>(common::LeadingNumber<int64_t>(text), INT_MIN, INT_MAX));
}

std::string TextAttrib(const ITinyXMLParser& xml, const char* name, std::size_t maxLength) {
    return xml.Attrib(name).value_or("").substr(0, maxLength);
}

int IntAttrib(const ITinyXMLParser& xml, const char* name, int fallback) {
    const std::string text = TextAttrib(xml, name);
    return text.empty() ? fallback : LeadingInt(text);
}

std::string ElemText(const ITinyXMLParser& xml, std::size_t maxLength) {
    std::string buffer(maxLength + 1, '\0');
    xml.GetData(buffer.data(), static_cast<int>(buffer.size()));
    return buffer.c_str();
}

}  // namespace LxGame
