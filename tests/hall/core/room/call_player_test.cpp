/*
 * Plays incoming calls, command 130, to a seated player and checks where each one ends up. A call
 * is a text of records whose first is the action word, with a second text of control fields. Its
 * effect is read at three places: sink for what is shown, owner for leaving the table or room, and
 * game for what the game is told. One test goes the other way, sending a call with command 120 and
 * waiting for its answer.
 */
#include "hall/core/proxy/game_hall_protocol_manager_imp.h"
#include "tests/support/hall/room_modules.h"

namespace LxGame {
namespace {

using test::Lines;
using test::Numbers;
using test::Wire;

class CallPlayerTest : public test::RoomModulesTest {
protected:
    CallPlayerTest() { TakeSeat(); }

    // '|' stands for the record separator.
    void Call(std::string message, std::string_view control = {}, uint32_t caller = 0) {
        std::ranges::replace(message, '|', '\x1e');
        link->Notify(130, Wire().Longs(caller).Text(message).Text(control));
    }
};

TEST_F(CallPlayerTest, IncompleteAndForeignCallsDoNothing) {
    for (const char* message : {"MULTILOGIN", "BEKICK|", "multilogin|x", "CREATEROLE|x"}) Call(message);
    Call("NOTE", "R:1");
    // The same text without a caller makes the player leave the room, as the next test shows;
    // coming from another player it must not.
    Call("MULTILOGIN|x", {}, 2001);
    EXPECT_EQ(sink.Take(), Lines{});
    EXPECT_EQ(owner.Take(), Lines{});
    EXPECT_EQ(game.TakeCommands(), Numbers{});
}

TEST_F(CallPlayerTest, AKickTakesTheSeatAndASecondLoginTheRoom) {
    // The bytes of the message are GBK, while the shown text is UTF-8. A kick gives up only the
    // table, so the player is still in a room that the second login can take from him.
    Call("BEKICK|1|\xD7\xDF");
    EXPECT_EQ(sink.Take(), Lines{Shown("走", eumCALLGAMEUICMD::Kicked)});
    EXPECT_EQ(owner.Take(), Lines{"LeftTable"});

    Call("MULTILOGIN|");
    EXPECT_EQ(sink.Take(), (Lines{Shown(GetNoxHallString(24), eumCALLGAMEUICMD::MultiLogin), "MultiLogin"}));
    EXPECT_EQ(owner.Take(), Lines{"LeftRoom"});
}

TEST_F(CallPlayerTest, ARoomMessageGoesToTheGameInPlaceOfAnyActionButMuting) {
    Call("MULTILOGIN|hello|more", "T:1;R:5");
    const tagCmdMessageToGame& block = game.blocks.at(0);
    EXPECT_EQ(block.value, kShowTextNotice);
    EXPECT_STREQ(reinterpret_cast<const char*>(block.data), "hello");
    EXPECT_EQ(block.data[1199], '1');
    EXPECT_EQ(sink.Take(), Lines{});

    Call("SHUTUP|quiet", "R:5");
    // Nothing was taken after the first call, so the two 12s are one message to the game from each
    // call.
    EXPECT_EQ(game.TakeCommands(), (Numbers{12, 12}));
    EXPECT_EQ(sink.Take(), Lines{Shown("quiet", eumCALLGAMEUICMD::Muted)});
}

TEST_F(CallPlayerTest, MutingWithAFineAsksForTheBalanceInTheGamesCurrency) {
    CGameHallProtocolManagerImp accessProxy;
    ModuleSlot(accessProxy.kModuleId).instance = &accessProxy;
    accessProxy.Initialize();
    test::FakeRoomLink proxyLink;
    proxyLink.open = true;
    for (const auto kind : {ProxyHandlerKind::JoyalBean, ProxyHandlerKind::NewEcSys}) {
        proxyLink.RegisterProtocolHandler(accessProxy.GetProtocolHandler(kind));
    }

    // Six calls, two for each currency, must lead to just two balance requests, and these go out
    // on the proxy's link, not the room's.
    for (const uint32_t currency : {1, 2, 3}) {
        GetNoxHallInstance()->SetGameParam(currency);
        Call("SHUTUP|quiet|1|");
        Call("SHUTUP|quiet|1|2");
    }
    EXPECT_EQ(proxyLink.TakeCommands(), (Numbers{9906, 9926}));
    accessProxy.Unitialize();
}

TEST_F(CallPlayerTest, AnOwnCallGoesOutAndOnlyItsAnswerIsReported) {
    struct Results final : IEventImpl<ICallPlayerProtocolHandlerEvent> {
        Numbers heard;
        void OnCallPlayerResult(int16_t result) override { heard.push_back(result); }
    } results;
    CCallPlayerProtocolHandlerImp handler;
    handler.AddListener<ICallPlayerProtocolHandlerEvent>(&results);
    link->RegisterProtocolHandler(&handler);

    handler.CallPlayer(kOwnId, {.uin = kOwnUin, .target = 2001, .kind = 3, .text = "hi"});
    EXPECT_EQ(link->sent.at(0).body, Wire().Longs(kOwnUin, common::TickMs(), 2001).Words(3).Text("hi").Str());
    EXPECT_EQ(link->TakeCommands(), Numbers{120});
    link->Notify(120, Wire().Words(1));
    link->Answer(120, Wire().Words(2));
    EXPECT_EQ(results.heard, Numbers{2});
    // The handler is a local and the link belongs to the fixture, so it must be taken off before
    // it is destroyed.
    link->UnregisterProtocolHandler(&handler);
}

TEST_F(CallPlayerTest, ALongTextIsCutAtAWholeCharacter) {
    Call("SHUTUP|x" + Wire().Repeat(500, "\xD7\xDF").Str());
    // Each character takes two bytes in the call and three when shown: 1 + 340 * 3 = 1021, and one
    // more would make 1024. The leading x puts the character borders off the multiples of three,
    // so a cut by bytes alone could split a character.
    EXPECT_EQ(sink.Take(), Lines{Shown("x" + Wire().Repeat(340, "走").Str(), eumCALLGAMEUICMD::Muted)});
}

}  // namespace
}  // namespace LxGame
