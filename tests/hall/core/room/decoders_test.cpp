/*
 * Plays raw message bodies to the room's protocol handlers and checks the records they decode.
 * Wire builds a body, the link delivers it as an answer or as a notice, the handler of that
 * command decodes it, and Decoded, once Listen has attached it, keeps the result. Many bodies hold
 * longer lists than the client keeps, or fields it does not know, to show that the fields behind
 * them are still read from the right place. The last two tests look past the decoding, at the room
 * ids taken from a sit-down and at the client's state after random bodies.
 */
#include <random>

#include "hall/core/room/scene_room_id_manager.h"
#include "tests/support/hall/room_modules.h"

namespace LxGame {
namespace {

using test::Lines;
using test::RoomEventHead;
using test::Wire;

// Keeps the last record of each kind, and the order in which the notices came.
struct Decoded final : IEventImpl<IEnterRoomProtocolHandlerEvent>,
                       IEventImpl<ISynchronizeRoomInfoProtocolHandlerEvent>,
                       IEventImpl<ISitdownProtocolHandlerEvent>,
                       IEventImpl<IReplayProtocolHandlerEvent>,
                       IEventImpl<IReceiveRoomNotifyDataProtocolHandlerEvent> {
    tagResponseEnterRoomParam enter;
    tagResponseSyncRoomInfoParam room;
    tagSitDownParam seat;
    tagResponseReplayParam replay;
    std::vector<tagRoomEvent> events;
    std::vector<tagRoomExtendEvent> extended;
    Lines order;

    // Success and refusal share one record, because the tests read the details of a refusal from
    // it.
    void OnEnterRoomSuccessful(const tagResponseEnterRoomParam& answer) override { enter = answer; }
    void OnEnterRoomFailed(const tagResponseEnterRoomParam& answer) override { enter = answer; }
    void OnSyncRoomInfoSuccessful(const tagResponseSyncRoomInfoParam& answer) override { room = answer; }
    void OnSyncRoomInfoExtendSuccessful(const tagResponseSyncRoomInfoExtendParam&) override {}
    void OnSitDownResult(const tagSitDownParam& answer) override { seat = answer; }
    void OnReplayResponse(const tagResponseReplayParam& answer) override { replay = answer; }

    void OnNotifyRoomEvent(const tagNotifyRoomEventsParam& block) override {
        // Each block replaces the one before it. When one body yields several blocks, only `order`
        // still tells of them all.
        events = block.events;
        Add("events", block.roomId, block.events.size());
    }
    // Leaves no line in `order`, so the lists expected there do not show the extended events.
    void OnNotifyRoomExtendEvent(const tagNotifyRoomExtendEventsParam& block) override { extended = block.events; }
    void OnNotifyRoomEventEnd() override { Add("end"); }
    void OnNotifyGameEvent(const tagNotifyGameEventParam& block) override {
        Add("game", block.roomId, block.events.size());
    }
    void OnNotifyTableMessages(const tagNotifyTableMessageParam& block) override {
        Add("chat " + block.messages.at(0).senderName, block.messages.size());
    }
    void OnNotifyRoomMessages(const tagNotifyRoomMessageParam& block) override { Add("room", block.messages.size()); }
    void OnNotifyInviteToPlay(uint32_t uin, int16_t a, int16_t b, int16_t c, uint8_t d) override {
        Add("invite", uin, a, b, c, d);
    }
    void OnNotifySystemMessage(uint8_t, int16_t, const tagSystemMessage& message) override {
        Add("system", message.text.size());
    }
    void OnNotifyUpdateGameAvatar(const tagNotifyUpdateGameAvatarParam& update) override {
        Add("avatar", update.trailer);
    }
    void OnNotifyGameAvatarEventItem(const tagNotifyGameAvatarEventItem& items) override {
        Add("items", items.items.size(), items.pairs.size(), items.trailer);
    }
    void OnNotifyMassPlayerNum(int16_t number) override { Add("players", number); }
    void OnNotifyMassWaitingTime(int16_t time) override { Add("wait", time); }
    void OnNotifyEcsysChanged(int64_t amount) override { Add("money", amount); }
    void OnReportGameVedioPic(uint8_t kind, int16_t a, int16_t b, uint16_t) override { Add("video", kind, a, b); }

    // Appends each number after a space, so ("invite", 9, 1, 2, 3, 4) gives "invite 9 1 2 3 4".
    // to_string has no overload for a byte and takes it as an int, which prints it as a number and
    // not as a character.
    void Add(std::string line, auto... numbers) {
        ((line += " " + std::to_string(numbers)), ...);
        order.push_back(line);
    }
};

class DecodersTest : public test::RoomModulesTest {
protected:
    // Event is named because Decoded implements several listener interfaces. A handler that was
    // not listened to leaves its record in `decoded` untouched.
    template <class Handler, class Event>
    void Listen() {
        manager.GetHandler<Handler>()->template AddListener<Event>(&decoded);
    }
    void ListenToNotices() {
        Listen<IReceiveRoomNotifyDataProtocolHandler, IReceiveRoomNotifyDataProtocolHandlerEvent>();
    }

    Decoded decoded;
};

TEST_F(DecodersTest, AnEnterRefusalCarriesWhatItsResultSays) {
    Listen<IEnterRoomProtocolHandler, IEnterRoomProtocolHandlerEvent>();
    const auto refusal = [](int result) { return Wire().Words(result).Longs(0).Text("").Text("").Text("no"); };

    // The result decides how the same bytes are read: for 102 the three words describe a lock and
    // the last is its room, for 110 they describe a server and the last is its game, and for 101 a
    // list follows.
    link->Answer(104, refusal(102).Words(1, 2, 3));
    EXPECT_EQ(decoded.enter.lock.roomId, 3);
    link->Answer(104, refusal(110).Words(1, 2, 3));
    EXPECT_EQ(decoded.enter.server.gameId, 3);
    link->Answer(104, refusal(101).Words(7).Repeat(7, Wire().Longs(1, 2).Text("x")));
    EXPECT_EQ(decoded.enter.entries.size(), 5u);
    // The values stand on both sides of each border: 400 to 450 carry the text, 399 and 451 do
    // not. The last case also shows that the "no" before it is not left over.
    for (const auto& [result, text] : {std::pair{399, ""}, {400, "no"}, {450, "no"}, {451, ""}}) {
        link->Answer(104, refusal(result));
        EXPECT_EQ(decoded.enter.errorText, text);
    }
}

TEST_F(DecodersTest, FieldsBehindAnOverlongListStayInPlace) {
    Listen<ISitdownProtocolHandler, ISitdownProtocolHandlerEvent>();
    Wire seat = Wire().Words(0, 3).Bytes(1).Text("").Text("").Text("").Longs(0).Text("").Words(0).Text("").Text("");
    // All nine entries have to be read although five are kept; stopping after the fifth would take
    // the room id from the middle of the sixth.
    link->Answer(111, seat.Words(9).Repeat(9, Wire().Longs(1, 2).Text("x")).Words(8, 44));
    EXPECT_EQ(decoded.seat.entries.size(), 5u);
    EXPECT_EQ(decoded.seat.realRoomId, 44);

    Listen<ISynchronizeRoomInfoProtocolHandler, ISynchronizeRoomInfoProtocolHandlerEvent>();
    Wire room = Wire().Words(0).Raw(std::string(14, '\0')).Words(20).Repeat(20, Wire().Words(7));
    // Two lists are cut in one body, 20 entries to 16 and 101 to 100, and the player and the
    // closing 9 come right only if both were read to their end.
    link->Answer(156, room.Words(101).Repeat(101, Wire().Words(1, 2)).Words(1).Raw(Self().Str()).Bytes(9));
    EXPECT_EQ(decoded.room.firstList.size(), 16u);
    EXPECT_EQ(decoded.room.secondList.size(), 100u);
    EXPECT_EQ(decoded.room.players.at(0).uin, kOwnUin);
    EXPECT_EQ(decoded.room.trailer, 9);

    Listen<IReplayProtocolHandler, IReplayProtocolHandlerEvent>();
    Wire replay = Wire().Words(0, 0, 5, 3, 0).Bytes(1).Words(25).Repeat(25, Other(1).Str());
    // The regions begin after all 25 players, not after the 20 that are kept. Each region is
    // wrapped in a length of its own.
    link->Answer(136, replay.Repeat(25, Wire().Text(Wire().Longs(1, 2).Text("town").Words(0))));
    EXPECT_EQ(decoded.replay.players.size(), 20u);
    EXPECT_EQ(decoded.replay.regions.at(19).name, "town");

    ListenToNotices();
    // Each of the 200 events brings 20 bytes of options. 90 events are kept, and the extended
    // event behind the other 110 must still be found.
    const Wire events = Wire().Words(5, 200).Repeat(200, RoomEventHead(1, 5, 31, 3, 0, std::string(20, 'o')));
    link->Notify(125, Wire(events).Words(1).Longs(77).Bytes(1));
    EXPECT_EQ(decoded.order, (Lines{"events 5 90", "end"}));
    EXPECT_EQ(decoded.extended.at(0).sequence, 77);
}

TEST_F(DecodersTest, EveryKindOfEventDataIsPassedExactly) {
    ListenToNotices();
    const std::string player = Other(1).Str();
    // The ten events lie end to end, so a size read wrongly in one of them shifts all that follow.
    // The check of the sequence numbers 1 to 10 below would show it.
    Wire body = Wire().Words(5, 10);
    // This player comes with a length in front, so fields added behind it can be skipped; the next
    // event has the bare player, whose end is known only from decoding it.
    body.Raw(RoomEventHead(1, 80, 31, -1)).Bytes(1).Text(player + "newer fields");
    body.Raw(RoomEventHead(2, 64, 31, -1)).Raw(player);
    body.Raw(RoomEventHead(3, 11, 31, 3)).Longs(1, 2, 3, 4, 5).Bytes(6, 7, 1, 80).Raw(std::string(80, 'r'));
    body.Raw(RoomEventHead(4, 13, 31, 3));
    // The same kind of event as the fourth, which has neither options nor data. Here the options
    // are filled and a text follows the event.
    body.Raw(RoomEventHead(5, 13, 31, 3, 0, Wire().Words(-1, 1).Bytes(1))).Text("why");
    body.Raw(RoomEventHead(6, 48, 31, 3))
        .Longs(1)
        .Words(1, 2, 3)
        .Repeat(4, Wire().Text("t"))
        .Words(4)
        .Bytes(1, 2, 3, 4, 5);
    body.Raw(RoomEventHead(7, 53, 31, 3)).Words(1, 2);
    body.Raw(RoomEventHead(8, 97, 31, 3)).Words(1, 2).Longs(3, 4);
    body.Raw(RoomEventHead(9, 114, 31, 3)).Quads(-7).Longs(1, 2);
    body.Raw(RoomEventHead(10, 5, 31, 3));
    // Eight bytes are too short for a region, so its name stays empty. The length in front still
    // leads to the second extended event.
    body.Words(2).Longs(1).Bytes(50).Text("8 bytes.");
    body.Longs(2).Bytes(50).Text(Wire().Longs(1, 2).Text("town").Words(3).Longs(4).Words(5).Bytes(6, 7));
    link->Notify(125, body);

    ASSERT_EQ(decoded.events.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(decoded.events[i].sequence, i + 1);
    EXPECT_EQ(decoded.events[0].id, RoomEventId::UserEnter);
    EXPECT_EQ(decoded.events[0].DataAs<tagPlayerDetail>().uin, 2001u);
    EXPECT_EQ(decoded.events[4].DataAs<tagKickPlayerReason>().text, "why");
    EXPECT_EQ(decoded.events[8].DataAs<EcsysChange>().amount, -7);
    EXPECT_EQ(decoded.extended.at(0).region.name, "");
    EXPECT_EQ(decoded.extended.at(1).region.district, 5);
}

TEST_F(DecodersTest, TableTrafficInsideRoomEventsKeepsItsPlace) {
    ListenToNotices();
    Wire body = Wire().Words(5, 4).Raw(RoomEventHead(1, 5, 31, 3));
    // Events 51 and 52 carry table traffic. The room events gathered so far, this one included,
    // are passed on first, hence a block of two before "game". The game data names its own room, 6
    // and not 5.
    body.Raw(RoomEventHead(2, 51, 0, 3)).Words(0, 6, 1).Longs(1).Text("data");
    body.Raw(RoomEventHead(3, 52, 0, 3)).Text(Wire().Words(3, 1, 31, 0).Text("line"));
    link->Notify(125, body.Raw(RoomEventHead(4, 5, 31, 3)));
    // The two spaces in "chat  1" surround an empty sender name.
    EXPECT_EQ(decoded.order, (Lines{"events 5 2", "game 6 1", "events 5 1", "chat  1", "events 5 1", "end"}));
}

TEST_F(DecodersTest, SmallNotices) {
    ListenToNotices();
    const Wire message = Wire().Words(31, 0).Text("line");
    // Several cases sit on a limit: 5 chat lines become 4, 800 bytes of text 768, 17 items 16, and
    // a waiting time of -5 becomes 1. The money is more than 32 bits hold. The last video notice
    // lacks its final word, so none of its values is used and 0 -1 -1 is reported.
    const std::tuple<int, Wire, std::string> cases[] = {
        {128, Wire().Words(2).Repeat(2, message), "room 2"},
        {129, Wire().Words(3, 5).Repeat(5, message).Repeat(5, Wire().Words(1).Text("Bo")), "chat Bo 4"},
        {131, Wire().Longs(9).Words(1, 2, 3).Bytes(4), "invite 9 1 2 3 4"},
        {140, Wire().Text(std::string(800, 's')), "system 768"},
        {169, Wire().Longs(9).Words(1).Text("face").Words(0).Longs(6), "avatar 6"},
        {169, Wire().Longs(9).Words(1).Text("face").Words(1).Longs(1, 2, 7), "avatar 7"},
        {175, Wire().Longs(9).Words(1, 17).Repeat(17, Wire().Longs(1, 2).Text("i")).Words(1).Longs(1, 2, 8),
         "items 16 1 8"},
        {188, Wire().Words(0, 40), "players 40"},
        {190, Wire().Words(0, -5), "wait 1"},
        {195, Wire().Words(0, 0).Quads(5'000'000'000), "money 5000000000"},
        {2031, Wire().Bytes(2).Words(3, 4), "video 2 3 4"},
        {2031, Wire().Bytes(2).Words(3), "video 0 -1 -1"},
    };
    for (const auto& [command, body, expected] : cases) {
        link->Answer(command, body);  // not a notice: ignored
        link->Notify(command, body);
        EXPECT_EQ(std::exchange(decoded.order, {}), Lines{expected});
    }
}

TEST_F(DecodersTest, TheSceneRoomIdsFollowSuccessfulSitDowns) {
    CSceneRoomIDManagerImp ids;
    ASSERT_TRUE(ids.Initialize());
    // A refused sit-down leaves the real room id unset, which is why -1 still counts as the real
    // one.
    link->Answer(111, Wire().Words(40));
    EXPECT_EQ(ids.GetRoomIDType(-1), RoomIDType::Real);
    link->Answer(111, SeatAnswer());
    EXPECT_EQ(ids.GetRealSvrID(), kServer);
    EXPECT_TRUE(ids.IsMyRoomID(kRealRoom) && ids.IsMyRoomID(92));
    EXPECT_EQ(ids.GetRoomIDType(6), RoomIDType::Other);
    // `ids` ends before the fixture whose answers it follows, so it has to be shut down here.
    ids.Unitialize();
}

TEST_F(DecodersTest, TheClientStillSitsDownAfterAnyRubbish) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(1);
    TakeSeat();
    for (const int command : {100, 104, 105, 111, 112, 113, 114, 123, 125, 127, 128,  129,  130, 131,
                              136, 140, 156, 169, 175, 176, 188, 190, 195, 199, 2031, 2062, 2063}) {
        for (int round = 0; round < 40; ++round) {
            // Mostly small numbers, so that counts and lengths lead on into the body.
            std::string body = Wire().Words(round % 2 ? kRealRoom : 0).Str();
            // Up to 149 bytes follow the first word. About two in three are 0 and the rest lie
            // below 20, while even bytes would mostly give lengths far beyond the body, refused at
            // once.
            for (size_t left = random() % 150; left > 0; --left)
                body += static_cast<char>(random() % 3 ? 0 : random() % 20);
            link->Notify(command, body);
        }
    }
    // The 1080 bodies may have left the client in any state, in the room or out of it, so it
    // leaves first; sitting down again then has to work from the start.
    manager.LeaveRoom(true);
    TakeSeat();
    EXPECT_EQ(GetSelfVistroInfo()->GetTableID(), kTable);
}

}  // namespace
}  // namespace LxGame
