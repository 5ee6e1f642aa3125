#include "hall/core/config/xml_settings.h"

#include "common/atomic_file.h"
#include "hall/api/nox_hall.h"
#include "hall/api/system_api.h"
#include "hall/core/config/config_files.h"
#include "hall/core/config/xml_reading.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

constexpr char kLocalSettingsRoot[] = "Settings";

// The game's XML file comes with the hall's items, and is never written here.
XmlParserPtr LoadSavedXml(const std::string& file) {
    XmlParserPtr xml(CreateXMLParser());
    if (!HasSaveDirectory() || !xml->Load(SaveFilePath(file).c_str())) return nullptr;
    return xml;
}

int ReadInt(XmlParserPtr (*open)(const std::string&), const std::string& file, const char* root, const char* element,
            const char* attribute, int defaultValue) {
    if (!element || !attribute) return defaultValue;
    const XmlParserPtr xml = open(file);
    if (!xml || !EnterElem(*xml, root) || !xml->FindElem(element)) return defaultValue;
    const auto text = xml->Attrib(attribute);
    return text ? LeadingInt(*text) : defaultValue;
}

}  // namespace

int CDynamicConfig::GetIntFromNOX(const char* element, const char* attribute, int defaultValue) {
    return ReadInt(LoadSavedXml, GameXmlFileName(GetNoxHallInstance()->GetGameID()), kGameXmlRoot, element, attribute,
                   defaultValue);
}

bool CDynamicConfig::GetStringFromNOX(const char*, const char*, char*, int, const char*) {
    return true;
}

int CLocalSetting::GetInt(const char* section, const char* key, int defaultValue) {
    return ReadInt(OpenStoredXml, kLocalSettingsFile, kLocalSettingsRoot, section, key, defaultValue);
}

bool CLocalSetting::SetInt(const char* section, const char* key, int value) {
    if (!section || !key || !HasSaveDirectory()) return false;
    const std::string path = SaveFilePath(kLocalSettingsFile);
    const XmlParserPtr xml = OpenStoredXml(kLocalSettingsFile);
    if (common::IsKeptUnread(path)) {
        platform::LogError("LocalSetting", path + " is not saved over, as it could not be read");
        return false;
    }
    if (!xml || !EnterElem(*xml, kLocalSettingsRoot)) return false;
    if (!xml->FindElem(section) && !xml->AddElem(section, "0")) return false;
    return xml->SetAttrib(key, value) && xml->Save(path.c_str());
}

}  // namespace LxGame
