#include "hall/core/config/xml_settings.h"

#include "hall/api/nox_hall.h"
#include "hall/api/system_api.h"
#include "hall/core/config/config_files.h"
#include "hall/core/config/xml_reading.h"

namespace LxGame {
namespace {

constexpr char kLocalSettingsRoot[] = "Settings";

int ReadInt(const std::string& file, const char* root, const char* element, const char* attribute, int defaultValue) {
    if (!element || !attribute || !HasSaveDirectory()) return defaultValue;
    const XmlParserPtr xml(CreateXMLParser());
    if (!xml->Load(SaveFilePath(file).c_str()) || !EnterElem(*xml, root) || !xml->FindElem(element)) {
        return defaultValue;
    }
    const auto text = xml->Attrib(attribute);
    return text ? LeadingInt(*text) : defaultValue;
}

}  // namespace

int CDynamicConfig::GetIntFromNOX(const char* element, const char* attribute, int defaultValue) {
    return ReadInt(GameXmlFileName(GetNoxHallInstance()->GetGameID()), kGameXmlRoot, element, attribute, defaultValue);
}

bool CDynamicConfig::GetStringFromNOX(const char*, const char*, char*, int, const char*) {
    return true;
}

int CLocalSetting::GetInt(const char* section, const char* key, int defaultValue) {
    return ReadInt(kLocalSettingsFile, kLocalSettingsRoot, section, key, defaultValue);
}

bool CLocalSetting::SetInt(const char* section, const char* key, int value) {
    if (!section || !key || !HasSaveDirectory()) return false;
    const std::string path = SaveFilePath(kLocalSettingsFile);
    const XmlParserPtr xml(CreateXMLParser());
    if (!xml->Load(path.c_str()) || !EnterElem(*xml, kLocalSettingsRoot)) return false;
    if (!xml->FindElem(section) && !xml->AddElem(section, "0")) return false;
    return xml->SetAttrib(key, value) && xml->Save(path.c_str());
}

}  // namespace LxGame
