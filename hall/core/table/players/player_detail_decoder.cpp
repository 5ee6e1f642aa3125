/*
 * Turns the bytes of a room server message into a player detail with its score and its variable
 * reserve. ReadPlayerDetail takes the fields in wire order; the identity among them decides
 * whether an old reserve carries an administrator level, and the version and length stand just
 * before the reserve. The reserve's bytes are first cut out of the body and then converted by a
 * decoder of their own, so bytes that a reader leaves over do not shift whatever follows in the
 * body. The version picks one of two readers, which take the beans and the blocks only when enough
 * bytes are left for them.
 */
#include "hall/core/table/players/player_detail_decoder.h"

#include "hall/core/room/protocol/wire_fields.h"

namespace LxGame {
namespace {

// The bytes that each part of a reserve takes on the wire.
constexpr size_t kOldHeadSize = 6;
constexpr size_t kHeadSizeWithLevel = 7;
constexpr size_t kBeansSize = 8;
constexpr size_t kExtraValuesSize = 10;
constexpr size_t kExtraCountersSize = 16;
// One 16-bit level, six 32-bit counts and one trend byte: 2 + 6 * 4 + 1 = 27. It has to change
// together with the fields that ReadDanBlock decodes.
constexpr size_t kDanSize = 27;

bool Holds(const IDecodeHelper& bytes, size_t size) {
    return bytes.GetRest().size() >= size;
}

bool ReadOldReserve(IDecodeHelper& bytes, PlayerDetailReserve& reserve, bool administrator) {
    if (!Holds(bytes, administrator ? kHeadSizeWithLevel : kOldHeadSize)) return false;
    // The level comes first in this form, and only for an administrator; with the wrong flag, the
    // fields after it would be read one byte off.
    if (administrator) bytes.Decode(reserve.administratorLevel);
    bytes.Decode(reserve.value, reserve.flags, reserve.beanFlag);
    if (reserve.beanFlag != 0 && Holds(bytes, kBeansSize)) {
        // In this form the low word is signed too.
        const uint64_t high = bytes.Read<uint32_t>();
        const int64_t low = bytes.Read<int32_t>();
        // A negative low word borrows from the high one: high 1 and low -1 give 4294967296 - 1 =
        // 4294967295.
        reserve.beans = static_cast<int64_t>((high << 32) + static_cast<uint64_t>(low));
    }
    return true;
}

void ReadExtraBlock(IDecodeHelper& bytes, PlayerExtraBlock& extra) {
    if (!Holds(bytes, kExtraValuesSize)) return;
    bytes.Decode(extra.kind, extra.values[0], extra.values[1]);
    // With 20 bytes left for the block, the kind and both values are still read; the remaining 10
    // are short of the 16 for the counters, which stay zero.
    if (Holds(bytes, kExtraCountersSize)) extra.counters = ReadNumbers<int32_t, 4>(bytes);
}

void ReadDanBlock(IDecodeHelper& bytes, PlayerDanInfo& dan) {
    if (!Holds(bytes, kDanSize)) return;
    bytes.Decode(dan.level, dan.levelWins, dan.levelLosses, dan.levelDraws, dan.totalWins, dan.totalLosses,
                 dan.totalDraws, dan.changeTrend);
}

bool ReadNewReserve(IDecodeHelper& bytes, PlayerDetailReserve& reserve) {
    if (!Holds(bytes, kHeadSizeWithLevel)) return false;
    bytes.Decode(reserve.value, reserve.flags, reserve.administratorLevel, reserve.beanFlag);
    if (reserve.beanFlag != 0 && Holds(bytes, kBeansSize)) bytes.Decode(reserve.beans);
    bytes.Decode(reserve.block);
    if (reserve.block == ReserveBlock::Extra) ReadExtraBlock(bytes, reserve.extra);
    if (reserve.block == ReserveBlock::Dan) ReadDanBlock(bytes, reserve.dan);
    return true;
}

}  // namespace

bool CNetBufferNewPlayerDetailReserveConvertor::ConvertNetBufferToNewPlayerDetailReserve(std::span<const uint8_t> bytes,
                                                                                         uint8_t version,
                                                                                         PlayerDetailReserve& reserve,
                                                                                         bool administrator) {
    reserve = {};
    // Tested before the version, so an empty reserve is valid even with an unknown version.
    if (bytes.empty()) return true;
    CDecodeHelper decoder(bytes);
    if (version == kOldReserveVersion) return ReadOldReserve(decoder, reserve, administrator);
    return version == kNewReserveVersion && ReadNewReserve(decoder, reserve);
}

bool CNewPlayerDetailReserveDecodeHelper::DecodeNewPlayerDetailReserveFromNetBuffer(IDecodeHelper& body,
                                                                                    uint8_t version, uint8_t length,
                                                                                    PlayerDetailReserve& reserve,
                                                                                    bool administrator) {
    const std::span<const uint8_t> bytes = TakeBytes(body, length);
    const bool converted = CNetBufferNewPlayerDetailReserveConvertor::ConvertNetBufferToNewPlayerDetailReserve(
        bytes, version, reserve, administrator);
    // Converting no bytes succeeds, so the size must be compared as well to tell an empty reserve
    // from one that the body could not supply.
    return converted && bytes.size() == length;
}

PlayerScore ReadPlayerScore(IDecodeHelper& body) {
    PlayerScore score;
    body.Decode(score.points, score.money, score.wins, score.losses, score.draws);
    return score;
}

tagPlayerDetail ReadPlayerDetail(IDecodeHelper& body) {
    tagPlayerDetail player;
    body.Decode(player.uin, player.playerId);
    player.nickName = body.DecodeString(kNickNameSize);
    body.Decode(player.face, player.gender, player.age, player.identity, player.netSpeed, player.tableId, player.seat,
                player.status, player.clientFlags, player.orgId, player.position, player.escapeRate, player.winRate,
                player.offlineRate);
    player.score = ReadPlayerScore(body);
    body.Decode(player.reserveVersion, player.reserveLength);
    // The result is dropped: a player whose reserve cannot be read is still returned with his
    // other fields.
    CNewPlayerDetailReserveDecodeHelper::DecodeNewPlayerDetailReserveFromNetBuffer(
        body, player.reserveVersion, player.reserveLength, player.reserve,
        (player.identity & kIdentityAdministrator) != 0);
    if (player.reserveVersion == kOldReserveVersion) player.age = 0;
    return player;
}

}  // namespace LxGame
