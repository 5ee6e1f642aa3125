/*
 * Checks which kick requests go out as command 114 and where a refusal is shown. The fixture first
 * seats the own player and then player 31, whose uin is 2001, as the requests name a uin while the
 * command carries the player id. One test runs through pairs of identity, status and table; the
 * other follows answers back to the side that asked, the game or the room.
 */
#include "tests/support/hall/room_modules.h"

namespace LxGame {
namespace {

using test::Lines;
using test::Numbers;
using test::Wire;

class KickAdapterTest : public test::RoomModulesTest {
protected:
    KickAdapterTest() {
        TakeSeat();
        SeatOther(Other(1));
    }

    IKickPlayerAdapter& adapter = *GetKickPlayerAdapterInstance();
};

TEST_F(KickAdapterTest, SendsOnlyTheKicksThatTheRulesAllow) {
    using enum USER_STATUS;
    // Negative, so that they cannot clash with the numbers of hall strings, which start at 0 in
    // the table.
    constexpr int kSent = -1;
    constexpr int kSilent = -2;
    constexpr uint32_t kAdmin = kIdentityAdministrator;
    // The VIP level sits in the top byte: level 2 adds 0x02000000 to the identity flag.
    constexpr uint32_t kVip2 = kIdentityVip | 2 << 24;
    constexpr uint32_t kVip3 = kIdentityVip | 3 << 24;
    // Pairs of rows isolate a rule. A level 2 VIP may kick a seated equal but gets string 6 for
    // level 3, while even a plain player may kick a level 3 who is looking on. A target at another
    // table is refused silently to a VIP, but not to an administrator.
    const struct {
        uint32_t own;
        USER_STATUS ownStatus;
        uint32_t target;
        USER_STATUS targetStatus;
        int targetTable;
        int outcome;  // or the hall string shown
    } cases[] = {
        {kAdmin, Seated, kAdmin, Seated, kTable, 0},
        {kVip2, LookingOn, 0, Seated, kTable, 4},
        {kVip2, Seated, 0, Seated, kTable + 1, kSilent},
        {kAdmin, LookingOn, kVip3, Seated, kTable + 1, kSent},
        {0, Seated, 0, Seated, kTable, 1},
        {0, Seated, kVip3, LookingOn, kTable, kSent},
        {kVip2, Seated, kVip3, Seated, kTable, 6},
        {kVip2, Seated, kVip2, Ready, kTable, kSent},
        {kAdmin, Seated, 0, Playing, kTable, 2},
    };
    for (const auto& kick : cases) {
        GetSelfVistroInfo()->SetIdentity(kick.own);
        GetSelfVistroInfo()->SetStatus(kick.ownStatus);
        players.GetPlayer(31)->SetIdentity(kick.target);
        players.GetPlayer(31)->Place(kick.targetTable, 1, kick.targetStatus);
        adapter.RequestKickFromRoom(2001);

        const auto command = kick.outcome == 1 ? eumCALLGAMEUICMD::KickNeedsVip : eumCALLGAMEUICMD::KickError;
        EXPECT_EQ(sink.Take(), kick.outcome < 0 ? Lines{} : Lines{Shown(GetNoxHallString(kick.outcome), command)});
        EXPECT_EQ(link->TakeCommands(), kick.outcome == kSent ? Numbers{114} : Numbers{});
    }
    // Without a VIP identity another target would give string 1. String 3 appears instead, so the
    // check for oneself comes first.
    GetSelfVistroInfo()->SetIdentity(0);
    adapter.RequestKickFromRoom(kOwnUin);
    EXPECT_EQ(sink.Take(), Lines{Shown(GetNoxHallString(3), eumCALLGAMEUICMD::KickError)});
}

TEST_F(KickAdapterTest, ARefusalIsShownWhereTheKickCameFrom) {
    const uint32_t target = 2001;
    adapter.RequestKickFromGame(target);
    EXPECT_EQ(game.TakeCommands(), Numbers{}) << "the game has no VIP dialog";

    GetSelfVistroInfo()->SetIdentity(kIdentityVip);
    // Neither the request to kick from the server nor a uin of three bytes sends anything, which
    // leaves one 114 for the complete request.
    proxy.SendOtherMsg(kGameRequestKickFromServer, 4, common::BytesOf(target).data());
    proxy.SendOtherMsg(kGameRequestKickPlayer, 3, common::BytesOf(target).data());
    proxy.SendOtherMsg(kGameRequestKickPlayer, 4, common::BytesOf(target).data());
    EXPECT_EQ(link->sent.at(0).body, Wire().Longs(kOwnUin, common::TickMs()).Words(31).Str());
    EXPECT_EQ(link->TakeCommands(), Numbers{114});
    link->Answer(114, Wire().Words(28, 31));
    EXPECT_EQ(reinterpret_cast<const char*>(game.blocks.at(0).data), GetNoxHallString(5));
    EXPECT_EQ(sink.Take(), Lines{});

    // Success is silent. The next kick comes from the room, so its refusal goes to the sink, with
    // the server's GBK text turned into UTF-8. The game's single 12 is from the first refusal.
    adapter.RequestKickFromGame(target);
    link->Answer(114, Wire().Words(0, 31));
    adapter.RequestKickFromRoom(target);
    link->Answer(114, Wire().Words(9, 31).Text("\xB2\xBB"));
    EXPECT_EQ(sink.Take(), Lines{Shown("不", eumCALLGAMEUICMD::KickError)});
    EXPECT_EQ(game.TakeCommands(), Numbers{12});
}

}  // namespace
}  // namespace LxGame
