#include "hall/core/config/mission_config.h"

#include "hall/api/system_api.h"
#include "hall/core/config/config_files.h"
#include "hall/core/config/xml_reading.h"

namespace LxGame {
namespace {

constexpr std::size_t kMaxProgressTextLength = 128;
constexpr std::size_t kMaxReceiveUrlLength = 258;
constexpr char kPictureScale[] = "_1x";

// Leaves the cursor on the group's first mission with the wanted id, or with any id when none is wanted.
bool FindMission(ITinyXMLParser& xml, const char* group, std::optional<int> wantedId) {
    xml.ResetPos();
    if (!EnterElem(xml, "MissonNode") || !EnterElem(xml, group)) return false;
    while (xml.FindElem("MissionInfo")) {
        const int id = IntAttrib(xml, "id");
        if (id != 0 && id == wantedId.value_or(id)) return true;
    }
    return false;
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// The name comes from the server: one that could lead out of the save directory gives no picture.
MissionPicture PictureOf(const std::string& name, const std::string& url) {
    if (!IsPlainFileName(name)) return {};
    MissionPicture picture;
    picture.file = SaveFilePath(name);
    picture.remote = url + name + kPictureScale;
    picture.local = picture.file + kPictureScale;
    picture.present = SystemAPI().IsFileExist(picture.local.c_str());
    return picture;
}

MissionProgress ReadProgress(const ITinyXMLParser& xml) {
    return {.content = TextAttrib(xml, "content", kMaxProgressTextLength),
            .maxRounds = IntAttrib(xml, "maxRounds"),
            .condition = IntAttrib(xml, "condition"),
            .buttonNotFinish = IntAttrib(xml, "buttonNotFinish"),
            .buttonFinishEnable = IntAttrib(xml, "buttonFinishEnable"),
            .buttonFinishDisable = IntAttrib(xml, "buttonFinishDisable")};
}

MissionReward ReadReward(const ITinyXMLParser& xml) {
    return {.imeiNoLimit = TextAttrib(xml, "imeiNoLimit") != "false",
            .uinNoLimit = TextAttrib(xml, "uinNoLimit") != "false",
            .receiveUrl = TextAttrib(xml, "receiveUrl", kMaxReceiveUrlLength),
            .buttonGet = IntAttrib(xml, "buttonGet"),
            .buttonReceived = IntAttrib(xml, "buttonReceived")};
}

_MissonInfo ReadMission(ITinyXMLParser& xml) {
    _MissonInfo mission;
    mission.id = IntAttrib(xml, "id");
    mission.buttonImgSpriteId = IntAttrib(xml, "buttonImgSpriteID");
    mission.content = TextAttrib(xml, "content");
    mission.type = TextAttrib(xml, "type");
    mission.url = TextAttrib(xml, "url");
    mission.photo = PictureOf(TextAttrib(xml, "photoImg"), mission.url);
    mission.button = PictureOf(TextAttrib(xml, "buttonImg"), mission.url);

    xml.IntoElem();
    if (mission.type == "progress" && xml.FindElem("progress")) mission.detail = ReadProgress(xml);
    if (mission.type == "reward" && xml.FindElem("reward")) mission.detail = ReadReward(xml);
    return mission;
}

}  // namespace

std::optional<_MissonInfo> ReadMissionConfig(int channelId) {
    const XmlParserPtr xml = OpenSavedXml(kMissionFile);
    if (!xml) return std::nullopt;
    if (!FindMission(*xml, "SpecialMisson", channelId) && !FindMission(*xml, "GeneralMisson", std::nullopt)) {
        return std::nullopt;
    }
    return ReadMission(*xml);
}

}  // namespace LxGame
