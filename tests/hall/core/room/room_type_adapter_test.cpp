/*
 * Feeds guide strings of key:value fields to a CRoomTypeAdapter and checks its getters: first how
 * keys are matched and how much is read, then one adapter from Initialize through several parses
 * to Finalize.
 */
#include "hall/core/room/room_type_adapter.h"

#include <gtest/gtest.h>

namespace LxGame {
namespace {

TEST(RoomTypeAdapter, ReadsTheTypeFromWholeKeysOnly) {
    // 15:1 contains the text 5:1 but is another key, and a key without its colon does not count.
    // The 24th field is still read, the 25th is not.
    const std::pair<std::string, RoomType> cases[] = {
        {"49:", RoomType::Scene},
        {"47:1;5:1", RoomType::Match},
        {"15:1;5", RoomType::None},
        {std::string(23, ';') + "42:1", RoomType::Mass},
        {std::string(24, ';') + "42:1", RoomType::None},
        {std::string(510, 'x') + ";49:1", RoomType::None},
    };
    for (const auto& [guide, type] : cases) {
        CRoomTypeAdapter room;
        room.Initialize();
        room.ParseRoomType(guide);
        EXPECT_EQ(room.GetRoomType(), type) << guide;
    }
}

TEST(RoomTypeAdapter, ParsesAddUpUntilItIsFinalised) {
    CRoomTypeAdapter room;
    // Before Initialize a parse leaves no trace.
    room.ParseRoomType("49:1");
    EXPECT_FALSE(room.IsSceneRoom());

    room.Initialize();
    room.ParseRoomType("49:1;61:12abc;61:3;39:192;2:1234567890;65:4;44:");
    room.ParseRoomShowID("1:361x;3:1242");
    // The first of the two 61 fields counts, and its number ends at the first non-digit.
    EXPECT_EQ(room.GetRoomHideProperty(), 12);
    EXPECT_EQ(room.GetTablePictrueConfig(), 0);  // present, but too long to be read
    EXPECT_EQ(room.GetAchievementPanelConfig(), 4);
    EXPECT_EQ(room.GetRoomSceneID(), 1242);
    EXPECT_TRUE(room.IsRoomSitableInGame());
    EXPECT_EQ(room.GetShowPhotoType(), PhotoType::Second);

    room.ParseRoomType("39:65536;56:");
    // The scene flag still stands from the 49 of the earlier parse.
    EXPECT_TRUE(room.IsSceneRoom() && room.IsNeedDanInfoRoom() && room.IsVideoRoom());
    EXPECT_EQ(room.GetShowPhotoType(), PhotoType::Second);
    EXPECT_TRUE(room.TrySetForceShowRoom(1));
    EXPECT_FALSE(room.TrySetForceShowRoom(1));

    room.Finalize();
    EXPECT_TRUE(room.IsMiniRoom());
    EXPECT_EQ(room.GetRoomSceneID(), std::nullopt);
}

}  // namespace
}  // namespace LxGame
