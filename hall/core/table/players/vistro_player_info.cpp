/*
 * Converts the server's detail of one player into the form that the game takes.
 * GetGamePlayerDetail copies the plain fields, then adds the nickname and a reserve rebuilt from
 * its decoded values; the face goes through two steps, first to the hall's id and then to one
 * within the game's range.
 */
#include "hall/core/table/players/vistro_player_info.h"

#include "common/byte_writer.h"

namespace LxGame {
namespace {

// The face byte interleaves three ranges of face ids: its remainder by 3 picks where the range starts.
constexpr int kFaceRangeStart[] = {0, -85, 86};
constexpr uint8_t kLastGameFace = 100;

// Lays the fields out like an old network reserve, with the level in front for an administrator
// only, so the beans start at byte 6 or 7. The Extra and Dan blocks are not passed on.
void WriteGameReserve(std::span<uint8_t> out, const PlayerDetailReserve& reserve, bool administrator) {
    common::ByteWriter writer(out, common::ByteOrder::Big);
    if (administrator) writer.U8(reserve.administratorLevel);
    writer.U32(reserve.value).U8(reserve.flags).U8(reserve.beanFlag);
    writer.WriteRecord(reserve.beans);  // in host order, unlike the value before it
}

}  // namespace

bool CVistroPlayerInfoImp::GetGamePlayerDetail(TPlayerDetail& out) const {
    if (m_detail.uin == 0) return false;
    // Replaces the whole structure, so the nickname and the reserve must be written after it. The
    // cast of the seat turns kNoSeat, 255, into -1.
    out = {
        .uin = m_detail.uin,
        .playerId = m_detail.playerId,
        .faceId = GetGameAmendedFaceID(),
        .gender = static_cast<char>(m_detail.gender),
        .age = m_detail.age,
        .identity = m_detail.identity | kIdentityGameForm,
        .roomValue = static_cast<uint8_t>(m_detail.netSpeed),
        .tableId = m_detail.tableId,
        .seatId = static_cast<int8_t>(m_detail.seat),
        .status = m_detail.status,
        .seatValue = m_detail.clientFlags,
        .orgId = m_detail.orgId,
        .position = m_detail.position,
        .escapeRate = m_detail.escapeRate,
        .winRate = m_detail.winRate,
        .offlineRate = m_detail.offlineRate,
        .points = m_detail.score.points,
        .money = m_detail.score.money,
        .winGames = m_detail.score.wins,
        .loseGames = m_detail.score.losses,
        .equalGames = m_detail.score.draws,
        .reserveLength = m_detail.reserveLength,
    };
    common::SetFieldText(out.nickName, m_detail.nickName);
    WriteGameReserve(out.reserve, m_detail.reserve, IsAdministrator());
    return true;
}

uint8_t CVistroPlayerInfoImp::GetAmendedFaceID() const {
    constexpr int kRanges = std::size(kFaceRangeStart);
    // Face 11 gives 3 + 86 = 89. Face 10 gives 3 - 85 = -82, which the cast wraps to 174;
    // remainder 1 thus fills 171 to 255, and no two face bytes share an id.
    return static_cast<uint8_t>(m_detail.face / kRanges + kFaceRangeStart[m_detail.face % kRanges]);
}

uint8_t CVistroPlayerInfoImp::GetGameAmendedFaceID() const {
    const uint8_t face = GetAmendedFaceID();
    // Of the examples above, 89 is kept and 174 becomes 0.
    return face <= kLastGameFace ? face : 0;
}

void CVistroPlayerInfoImp::SetNickName(std::string_view name) {
    if (name.size() < kNickNameSize) m_detail.nickName = name;
}

std::string CVistroPlayerInfoImp::FormatUIN() const {
    return IsIncog() ? "-" : std::to_string(m_detail.uin);
}

}  // namespace LxGame
