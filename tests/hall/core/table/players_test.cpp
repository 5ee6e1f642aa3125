/*
 * Follows a player's record from the wire into the decoded detail and on into the packed form the
 * game reads, and checks the table's list of players. The reserve at the end of the record is the
 * delicate part: its layout depends on its version and on whether the player is an administrator,
 * and it may stop early. Fields that its bytes do not reach keep zero.
 */
#include "hall/core/table/players/player_detail_decoder.h"
#include "tests/support/hall/room_modules.h"

namespace LxGame {
namespace {

using test::Wire;

tagPlayerDetail Decode(const std::string& wire) {
    CDecodeHelper decoder(common::AsBytes(wire));
    return ReadPlayerDetail(decoder);
}

PlayerDetailReserve ReserveOf(int version, const Wire& bytes, uint32_t identity = 0) {
    return Decode(test::WirePlayer{.identity = identity, .reserveVersion = version, .reserve = bytes.Str()}.Str())
        .reserve;
}

TEST(PlayerDetail, TheReserveIsFilledAsFarAsItsBytesReach) {
    // The last two longs are the high and low words of the beans: 1 * 2^32 + (-1) gives
    // 0xFFFFFFFF. The new form below takes the same low word as unsigned and gives 0x1FFFFFFFF.
    const Wire oldForm = Wire().Longs(9).Bytes(0, 1).Longs(1, -1);
    EXPECT_EQ(ReserveOf(0, oldForm).beans, 0xFFFFFFFF);  // the low word is signed
    EXPECT_EQ(ReserveOf(0, Wire().Bytes(3).Raw(oldForm), kIdentityAdministrator).administratorLevel, 3);
    // An administrator's old form has one more byte in front, so these six bytes are too few and
    // not even the value is taken.
    EXPECT_EQ(ReserveOf(0, Wire().Longs(9).Bytes(0, 0), kIdentityAdministrator).value, 0u);
    EXPECT_EQ(ReserveOf(2, oldForm).value, 0u);

    const Wire newForm = Wire().Longs(9).Bytes(0, 0, 1).Longs(1, -1);
    EXPECT_EQ(ReserveOf(1, newForm).beans, 0x1FFFFFFFF);
    EXPECT_EQ(ReserveOf(1, Wire(newForm).Bytes(2).Words(4)).block, ReserveBlock::Dan);
    // The block is reported as Dan although the bytes end before its level.
    EXPECT_EQ(ReserveOf(1, Wire(newForm).Bytes(2).Words(4)).dan.level, 0);

    const Wire extra = Wire().Longs(9).Bytes(0, 0, 0, 1).Words(1).Longs(2, 3);
    // The four counters are read together or not at all: one long alone leaves even the first at
    // 0.
    EXPECT_EQ(ReserveOf(1, Wire(extra).Longs(4)).extra.counters[0], 0);
    EXPECT_EQ(ReserveOf(1, Wire(extra).Longs(4, 5, 6, 7)).extra.counters[3], 7);

    const std::string whole = test::WirePlayer{.reserve = newForm.Str()}.Str();
    // One byte missing from the announced length drops the whole reserve, including the value at
    // its start.
    EXPECT_EQ(Decode(whole.substr(0, whole.size() - 1)).reserve.value, 0u);
    EXPECT_EQ(Decode(test::WirePlayer{.reserveVersion = 0}.Str()).age, 0);
}

TEST(PlayerDetail, TheGameFormHasEachFieldAtItsOffset) {
    for (const bool administrator : {false, true}) {
        CVistroPlayerInfoImp player;
        const std::string reserve = Wire().Longs(0x01020304).Bytes(5, 6, 1).Quads(5'000'000'000).Str();
        const uint32_t identity = administrator ? kIdentityAdministrator : 0;
        player.SetPlayerDetail(Decode(test::WirePlayer{2001, 31, "Bo", identity, 12, 3, 2, 1, reserve}.Str()));
        TPlayerDetail detail;
        ASSERT_TRUE(player.GetGamePlayerDetail(detail));

        common::ByteWriter expected(common::ByteOrder::Little);
        // The name fills 40 bytes, two letters and 38 zeros, and the numbers are little-endian.
        expected.U32(2001).I16(31).Text("Bo").Zeros(38).U8(87).U8(1).I16(30).Zeros(2).U32(identity | 0x10);
        expected.I16(0x34).I16(12).U8(3).U8(2).Zeros(2).I16(77).U8(1).U8(2).U8(3).U8(4).Zeros(2);
        expected.I32(11).I32(12).I32(13).I32(14).I32(15).U16(15);
        // The reserve's sixth byte is the administrator's level. It moves to the front for an
        // administrator, shifting what follows by one byte, and is left out for others. The value
        // keeps its wire order, 1 2 3 4, inside the little-endian record.
        if (administrator) expected.U8(6);
        expected.U8(1).U8(2).U8(3).U8(4).U8(5).U8(1).I64(5'000'000'000);
        expected.Zeros(sizeof detail - expected.Size());
        EXPECT_EQ(common::AsText(common::BytesOf(detail)), common::AsText(expected.View()));
    }
}

TEST(PlayerDetail, FacesOutsideTheGamesRangeBecomeZero) {
    CVistroPlayerInfoImp player;
    // An amended face of 100 still passes to the game, while 101 and 172 become 0.
    for (const auto& [face, amended, inGame] :
         {std::array{0, 0, 0}, {5, 87, 87}, {4, 172, 0}, {44, 100, 100}, {47, 101, 0}}) {
        player.SetFaceID(face);
        EXPECT_EQ(player.GetAmendedFaceID(), amended);
        EXPECT_EQ(player.GetGameAmendedFaceID(), inGame);
    }
}

using TablePlayersTest = test::RoomModulesTest;

TEST_F(TablePlayersTest, AFullListRefusesOnlyNewPlayers) {
    EXPECT_EQ(players.AddPlayer({.uin = 0}), nullptr);
    for (uint32_t n = 0; n < 8; ++n) ASSERT_NE(players.AddPlayer({.uin = kOwnUin + n}), nullptr);
    EXPECT_EQ(players.AddPlayer({.uin = 5}), nullptr);
    // The list is full, but this uin is already in it, so the entry is updated in place and keeps
    // index 0.
    EXPECT_EQ(players.AddPlayer({.uin = kOwnUin, .playerId = 4}), players.GetPlayerAt(0));
    EXPECT_EQ(players.GetPlayerAt(8), nullptr);

    // With false the own player stays, here with the id 4 from the update; with true he goes too.
    players.ClearAllPlayer(false);
    ASSERT_EQ(players.GetPlayerNum(), 1);
    EXPECT_EQ(players.GetSelfInfo()->GetPlayerID(), 4);
    players.ClearAllPlayer(true);
    EXPECT_EQ(players.GetPlayerNum(), 0);
}

}  // namespace
}  // namespace LxGame
