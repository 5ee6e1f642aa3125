/*
 * Answers questions about the room by combining the parsed guide and show strings with the
 * attribute bits and the local player's record. Initialize creates the parser and the two parse
 * methods feed it. Until then the parse calls do nothing, and the queries that go through Parser
 * see an empty parser and its default facts.
 */
#include "hall/core/room/room_type_adapter.h"

#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

// The bits of the room attribute.
constexpr int32_t kCustomFace = 0x1;
constexpr int32_t kRegionTabFirst = 0x2;
constexpr int32_t kLargeTable = 0x4;
constexpr int32_t kSecondPhotoType = 0x40;
constexpr int32_t kFirstPhotoType = 0x80;
constexpr int32_t kVideo = 0x10000;
// Nine bits, 16 to 24, the lowest of which is kVideo itself.
constexpr int32_t kVideoParamMask = 0x1ff0000;

constexpr uint8_t kSitableInGameGuideKey = 44;
constexpr uint8_t kSceneIdShowKey = 3;
constexpr size_t kMaxSceneIdLength = 126;

}  // namespace

bool CRoomTypeAdapter::Initialize() {
    // A repeated call keeps the parser together with what it has parsed.
    if (m_parser) return true;
    m_parser = std::make_unique<CRoomGuideStringParser>();
    return m_parser->Initialize();
}

void CRoomTypeAdapter::Finalize() {
    // Empties the parser but does not destroy it, so references to it stay valid.
    if (m_parser) m_parser->Finalize();
}

void CRoomTypeAdapter::ParseRoomType(std::string_view guide) {
    if (m_parser) m_parser->ParseRoomType(guide);
}

void CRoomTypeAdapter::ParseRoomShowID(std::string_view show) {
    if (m_parser) m_parser->ParseRoomShowID(show);
}

// Gives callers a parser in any state, which spares them a null check.
const IRoomGuideStringParser& CRoomTypeAdapter::Parser() const {
    static const auto& kNothingParsed =
        *new CRoomGuideStringParser;  // never destroyed: exit() may run on another thread
    if (m_parser) return *m_parser;
    return kNothingParsed;
}

bool CRoomTypeAdapter::IsAdministrator() const {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    // Without a record of the local player the answer is no.
    return self && self->IsAdministrator();
}

bool CRoomTypeAdapter::IsRoomSitableInGame() const {
    // The presence of the key is enough; "44:0" counts as well.
    return GetGuideStringFromIndex(kSitableInGameGuideKey).has_value();
}

bool CRoomTypeAdapter::IsVideoRoom() const {
    return HasAttribute(kVideo);
}

int32_t CRoomTypeAdapter::GetVideoParam() const {
    // The bits stay in their place: an attribute of 0x30005 gives 0x30000, not 3.
    return Parser().GetRoomAttribute() & kVideoParamMask;
}

bool CRoomTypeAdapter::IsRegionTabFirst() const {
    return HasAttribute(kRegionTabFirst);
}

bool CRoomTypeAdapter::IsShowLargeTable() const {
    return HasAttribute(kLargeTable);
}

bool CRoomTypeAdapter::IsCustomFaceRoom() {
    // A photo type implies custom faces, even if the bit for them is not set.
    return HasAttribute(kCustomFace) || GetShowPhotoType() != PhotoType::None;
}

PhotoType CRoomTypeAdapter::GetShowPhotoType() {
    // Worked out once and then kept, so the guide string has to be parsed before the first call.
    // Without a parser nothing is stored, and a later call tries again.
    if (m_parser && !m_photoType) {
        m_photoType = PhotoType::None;
        if (HasAttribute(kFirstPhotoType)) m_photoType = PhotoType::First;
        // Comes second so that it wins when both bits are set, as in 0xC0.
        if (HasAttribute(kSecondPhotoType)) m_photoType = PhotoType::Second;
    }
    return m_photoType.value_or(PhotoType::None);
}

bool CRoomTypeAdapter::TrySetForceShowRoom(long value) {
    // True means that the value has changed. The same value again, or a room without a photo type,
    // gives false and leaves the old one.
    if (value == m_forceShowRoom || GetShowPhotoType() == PhotoType::None) return false;
    m_forceShowRoom = value;
    return true;
}

bool CRoomTypeAdapter::IsMiniRoom() const {
    // Defined by exclusion: a Random or DanLimit room, or one whose type is still None, counts as
    // mini unless it is an avatar room.
    return !m_avatarRoom && !IsMassRoom() && !IsMatchRoom() && !IsSceneRoom() && !IsNonUIRoom();
}

std::optional<int32_t> CRoomTypeAdapter::GetRoomSceneID() const {
    // Comes from the show string, not the guide string. A missing key gives nullopt, a value of
    // more than 126 characters 0.
    return RoomValueAsNumber(GetShowStringFromIndex(kSceneIdShowKey), kMaxSceneIdLength);
}

}  // namespace LxGame
