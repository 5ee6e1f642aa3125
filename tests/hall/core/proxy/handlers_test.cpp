/*
 * Checks the proxy handlers byte by byte, without a link. Requests are compared with hand-built
 * messages, and hand-built answers are fed in to see what reaches the listener. Many answers are
 * cut short or carry more entries than a handler keeps, because fields must then neither be
 * invented nor slip out of place. The expected numbers are chosen so that a value read from the
 * wrong position shows.
 */
#include "common/clock.h"
#include "hall/api/system_api.h"
#include "hall/core/proxy/game_hall_protocol_manager_imp.h"
#include "tests/hall/core/proxy/handler_fixture.h"

namespace test {
namespace {

using namespace LxGame;

TEST_F(HandlerTest, RequestsHaveTheirWireForm) {
    const common::SteppedClock clock;
    // Takes the handler by value, so each case starts with a new one and its first request has
    // sequence 1. Comparing the whole list also proves that exactly one message was sent.
    const auto expect = [&](auto handler, auto ask, const Bytes& message) {
        Attach(handler);
        ask(handler);
        EXPECT_EQ(sent, std::vector<Bytes>{message}) << "command " << (message[0] << 8 | message[1]);
        sent.clear();
    };
    // The 12 before kUin equals the size of the four fields behind it: 4 + 4 + 2 + 2.
    expect(
        CQuickSvrProtocolHandlerImp(),
        [](auto& h) {
            h.RequestQuickGameInfo({13, 242, 1242});
        },
        Request(355, 47, Out().I32(1).I16(13).I16(242).I32(1).I16(12).U32(kUin).U32(1242).I16(0).I16(0)));
    // The heartbeat carries the current time, and the expected body asks for it again, so both
    // readings have to agree. It is also the only request here with type 2 instead of 0.
    expect(
        CSNSHeartProtocolHandlerImp(), [](auto& h) { h.SendHeartPacket(5, true, 9); },
        Request(363, 47, Out().U32(5).U32(SystemAPI().GetCurrentTime()).I32(0).I32(kClientType).I32(9).I32(1).U32(0xB2),
                1, 2));
    // The signature is sent behind its length, here 2 for the bytes 8 and 9, and the uin follows
    // it.
    expect(
        CRequestLumoBaseInfoProtocolHandlerImp(),
        [](auto& h) {
            h.RequestLumoBaseInfo({.uin = 5, .appId = 7, .signature = {8, 9}});
        },
        Request(9903, 47, Out().U8(0).U8(3).U32(7).I16(2).U8(8).U8(9).U32(5)));
    expect(
        CQueryPlayerDetailProtocolHandler(), [](auto& h) { h.RequestPlayerDetail(5); },
        Request(9905, 99, Out().U8(0).U32(5).I32(242).I32(0)));
    expect(
        CQueryJoyalBeanProtocolHandler(), [](auto& h) { h.RequestJoyalBean(5); },
        Request(9906, 99, Out().I16(0).U32(5)));
    expect(
        CQueryBackgroundProtocolHandler(), [](auto& h) { h.RequestBackground(5); },
        Request(9907, 99, Out().I16(0).U32(5).I16(242)));
    expect(
        CQueryVipNickProtocolHandler(), [](auto& h) { h.RequestVipNick(5); }, Request(9908, 99, Out().I16(0).U32(5)));
    expect(
        CQueryECInfoProtocolHandler(), [](auto& h) { h.RequestECInfo(5); },
        Request(9909, 99, Out().I16(0).U32(5).I16(242).I16(0)));
    expect(
        CQueryNewEcSysProtocolHandler(),
        [](auto& h) {
            // Asking for another player sends nothing: the one message expected is for kUin, the
            // own account.
            h.RequestNewEcSys(5);
            h.RequestNewEcSys(kUin);
        },
        Request(9926, 99, Out().I16(0).U32(kUin).I16(242).I32(0).I32(kClientType).I32(0)));
    expect(
        CMissionLoginProtocolHandler(),
        [](auto& h) {
            h.ResMissionLogin({5, 13});
        },
        Request(7301, 73, Out().U32(5).I32(0).I32(13).Zeros(12)));
    expect(
        CMissionLogoutProtocolHandler(), [](auto& h) { h.ResMissionLogout({5}); },
        Request(7302, 73, Out().U32(5).Zeros(8)));
    expect(
        CFetchMissionStatusProtocolHandler(),
        [](auto& h) {
            h.ReqFetchMissionStatus({5, 242, 13});
        },
        Request(7304, 73, Out().U32(5).I32(0).I16(242).I32(0).I32(13).I32(0)));
    expect(
        CSubmitMissonProtocolHandler(),
        [](auto& h) {
            h.ResSubmitMisson({5, 242});
        },
        Request(7317, 73, Out().U32(5).I32(0).I16(242).I16(1).Zeros(8)));
}

TEST_F(HandlerTest, QuickGameAnswerFollowsItsBlockLength) {
    struct : IEventImpl<IQuickSvrProtocolHandlerEvent> {
        _tagRspQuickGameInfo answer;
        void OnRespQuickGameInfo(const _tagRspQuickGameInfo& a) override { answer = a; }
    } got;
    CQuickSvrProtocolHandlerImp handler;
    Attach(handler, &got);
    // The same listener serves all rows, so the zeros in a later row also show that nothing is
    // left over from an earlier answer.
    const auto fields = [&](const Out& body) {
        Answer(handler, 355, body);
        const auto& a = got.answer;
        return std::vector<int64_t>{a.result,           a.serverId,      a.roomId,       a.extra,
                                    a.requestedSceneId, a.resultSceneId, a.trailingValue};
    };
    using Row = std::vector<int64_t>;
    // The block length decides which fields are read, not how many bytes are skipped. With 2 the
    // trailing value follows at once; with 13 only the extra value is read before it, although 13
    // bytes were announced. With 14 another number and the two scene IDs come in between.
    EXPECT_EQ(fields(Out().I16(0).I16(3).I16(4).I16(2).U32(9)), (Row{0, 3, 4, 0, 0, 0, 9}));
    EXPECT_EQ(fields(Out().I16(0).I16(3).I16(4).I16(13).I16(5).U32(9)), (Row{0, 3, 4, 5, 0, 0, 9}));
    EXPECT_EQ(fields(Out().I16(0).I16(3).I16(4).I16(14).I16(5).U32(1).U32(7).U32(8).U32(9)),
              (Row{0, 3, 4, 5, 7, 8, 9}));
    // One byte cannot hold the 16-bit result, so -1 is reported and the other fields stay zero.
    EXPECT_EQ(fields(Out().U8(0)), (Row{-1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(HandlerTest, FieldsBehindAnOverlongNicknameStayInPlace) {
    struct : IEventImpl<IRequestLumoBaseInfoProtocolHandlerEvent> {
        _tagLumoBaseInfo info;
        void OnRespLumoBaseInfo(const _tagRespLumoBaseInfo& a) override { info = a.info; }
    } got;
    CRequestLumoBaseInfoProtocolHandlerImp handler;
    Attach(handler, &got);
    // The nickname is 60 bytes long, of which 43 are kept. The other 17 must still be skipped, or
    // gender, face and age would be read from its letters.
    Answer(handler, 9903, Out().U8(2).Zeros(2).U32(5).I32(0).U8(60).Text(std::string(60, 'n')).U8(2).I16(300).U8(21));
    EXPECT_EQ(got.info.nick, std::string(43, 'n'));
    EXPECT_EQ(std::tuple(got.info.uin, got.info.gender, got.info.faceId, got.info.age), std::tuple(5u, 2, 300, 21));
}

TEST_F(HandlerTest, PlayerDetailEndsWithPointsAndWinRate) {
    struct : IEventImpl<IQueryPlayerDetailProtocolHandlerEvent> {
        int result = 0;
        tagPlayerAppDetail detail;
        void OnResponsePlayerDetail(uint32_t, int r, const tagPlayerAppDetail& d) override {
            std::tie(result, detail) = std::tie(r, d);
        }
    } got;
    CQueryPlayerDetailProtocolHandler handler;
    Attach(handler, &got);
    Out body;
    // The 71 and 20 zero bytes stand for fields this test does not look at; they put the points
    // and the win rate in their places.
    PutText(body.U8(0).I32(0).U32(5).I32(242), "ann").Zeros(71).I32(1234).Zeros(20).U8(56);
    Answer(handler, 9905, body);
    EXPECT_EQ(std::tuple(got.result, got.detail.name, got.detail.points, got.detail.winRate),
              std::tuple(0, "ann", 1234, 56));

    // The body ends two bytes into the 32-bit field after the first byte, so the listener gets -1
    // instead of a success.
    Answer(handler, 9905, Out().U8(0).I16(0));
    EXPECT_EQ(got.result, -1);
}

// Nothing behind the end of the body is read, not even from the bytes of a field that the end cuts.
TEST_F(HandlerTest, FieldsBehindTheEndOfTheBodyStayEmpty) {
    struct : IEventImpl<IQueryPlayerDetailProtocolHandlerEvent> {
        tagPlayerAppDetail detail;
        void OnResponsePlayerDetail(uint32_t, int, const tagPlayerAppDetail& d) override { detail = d; }
    } player;
    struct : IEventImpl<IQueryVipNickProtocolHandlerEvent> {
        tagVipNick vip;
        void OnResponseVipNick(uint32_t, int, const tagVipNick& v) override { vip = v; }
    } nick;
    CQueryPlayerDetailProtocolHandler detail;
    CQueryVipNickProtocolHandler vip;
    Attach(detail, &player);
    Attach(vip, &nick);

    // The uin is whole and arrives. Three of the game ID's four bytes are left, and they must not
    // be taken for a name.
    Answer(detail, 9905, Out().U8(0).I32(0).U32(5).U8(3).U8(0).U8('x'));  // the game id is cut
    EXPECT_EQ(std::tuple(player.detail.uin, player.detail.name), std::tuple(5u, ""));
    Answer(vip, 9908, Out().I16(0).I16(0).U32(5).U8(7));  // the nickname's length is cut
    EXPECT_EQ(std::tuple(nick.vip.uin, nick.vip.nick, nick.vip.vipType), std::tuple(5u, "", 0));
}

TEST_F(HandlerTest, LockQueryAnswerLeadsStraightToTheUnlock) {
    CUnLockProtocolHandlerImp handler;
    Attach(handler);
    const Bytes head(16, 7);
    // Only one of the three lock numbers is there, so no unlock is sent.
    Answer(handler, 2052, Out().Put(head).I16(0).U32(5).I16(242).I16(1));
    EXPECT_TRUE(sent.empty()) << "the lock was cut short";

    Answer(handler, 2052, Out().Put(head).I16(3).U32(5).I16(242).I16(1).I16(2).I16(3).Zeros(10));
    // The numbers are complete and only the text behind them is short by a byte, so the unlock
    // still goes out.
    Answer(handler, 2052, Out().Put(head).I16(3).U32(5).I16(242).I16(1).I16(2).I16(3).Zeros(9));  // the text is cut
    // With 2 in place of 3 the answer ends after the game ID and has no lock numbers. The unlock
    // is sent all the same, but with eight zero bytes for the game ID and the three numbers.
    Answer(handler, 2052, Out().Put(head).I16(2).U32(5).I16(242));
    const Out lock = Out().Put(head).U32(5).I16(242).I16(1).I16(2).I16(3);
    // The sequence numbers run from 1 to 3, so the first answer, which led to no request, used
    // none up.
    EXPECT_EQ(sent, (std::vector<Bytes>{Request(2053, 63, lock), Request(2053, 63, lock, 2),
                                        Request(2053, 63, Out().Put(head).U32(5).Zeros(8), 3)}));
}

TEST_F(HandlerTest, BuyRequestSendsItsItemsColumnByColumn) {
    CBuyItemProtocolHandler handler;
    Attach(handler);
    tagBuyItemRequest request{.h1 = 1, .h6 = 6, .h7 = 7, .m3 = 33, .t2 = 22, .text1 = "t", .data = {0xDD}};
    // The items differ in type and fill different fields, so the expected body shows which values
    // are sent for which item.
    request.items = {{.i1 = 10, .type = 2, .i3 = 13, .p1 = 21, .p2 = 22, .name = "a", .i8 = 18, .i9 = 19},
                     {.type = 11, .i6 = 16, .p1 = 99, .i8 = 28, .i9 = 29}};
    handler.BuyItem(request);

    Out body;
    body.I32(1).Zeros(16).I32(7).I16(2);
    // Each item takes 22 bytes here: i3, eight bytes, i1, type and i6. For the second item the 14
    // zero bytes cover everything before its type.
    body.I32(13).Zeros(8).I16(10).I32(2).I32(0).Zeros(14).I32(11).I32(16);
    // Only the first item's p1 and p2 are sent, before h6. The second item, of type 11, has 99 in
    // p1, and that appears nowhere in the body.
    body.I32(21).I32(22).I32(6);
    // Both names come first, then i8 of both items as 18 and 28, and then only the first item's
    // i9; the second one's 29 is left out.
    PutText(PutText(body, "a"), "").Zeros(5).I16(18).I16(28).I16(19);
    body.Zeros(4).I16(33).I32(0).I16(22).Zeros(28);
    PutText(body.I16(1), "t").I16(0).I32(1).U8(0xDD);
    EXPECT_EQ(sent, std::vector<Bytes>{Request(228, 1, body, 1, 0, 72)});

    // One item over the limit: BuyItem shortens the caller's own list to 30, so the request is
    // changed by sending it.
    request.items.resize(31);
    handler.BuyItem(request);
    EXPECT_EQ(request.items.size(), 30u);
}

TEST_F(HandlerTest, BuyAnswerDiscardsSurplusItemsInEverySection) {
    struct : IEventImpl<IBuyItemProtocolHandlerEvent> {
        tagBuyItemResponse answer;
        void OnBuyItemResponse(const tagBuyItemResponse& a) override { answer = a; }
    } got;
    CBuyItemProtocolHandler handler;
    Attach(handler, &got);
    constexpr int kItems = 17;
    Out body;
    PutText(PutText(body.I16(0), "A"), "B").Zeros(20).I16(1).Zeros(22).I16(kItems);
    // The items come in three runs, each holding one part of all 17, with other fields between the
    // runs. The seventeenth has to be read and dropped in every run, or all that follows would
    // shift.
    for (int i = 0; i < kItems; ++i) body.Zeros(14).I32(11).I32(0);
    for (int i = 0; i < kItems; ++i) body.I32(100 + i).I32(0);
    PutText(body.I32(5), "C").I32(6).I32(7);
    for (int i = 0; i < kItems; ++i) body.I32(200 + i);
    Answer(handler, 228, PutText(body, "D"));

    ASSERT_EQ(got.answer.orders.at(0).items.size(), 16u);
    const auto& last = got.answer.orders[0].items.back();
    // The last item kept has index 15, which gives 100 + 15 and 200 + 15. The 7 stands behind the
    // second run and proves that its surplus item was skipped.
    EXPECT_EQ(std::tuple(last.p1, last.i7, got.answer.valueG), std::tuple(115, 215, 7));
    // The fourth text is the last field of the body, so it is right only if all three runs were
    // read to their ends.
    EXPECT_EQ(got.answer.textA + got.answer.textB + got.answer.textC + got.answer.textD, "ABCD");

    // An empty body has no result to read, which is reported as -1.
    Answer(handler, 228, Out());
    EXPECT_EQ(got.answer.result, -1);
}

TEST_F(HandlerTest, MissionStatusDiscardsSurplusMissionsAndCounters) {
    struct : IEventImpl<IRspFetchMissionStatusProtocolHandlerEvent> {
        std::vector<MissionStatus> missions;
        void OnRspFetchMissionStatus(const _CRspFetchMissionStatus& a) override { missions = a.missions; }
    } got;
    CFetchMissionStatusProtocolHandler handler;
    Attach(handler, &got);
    constexpr int kMissions = 130;
    Out body;
    body.I16(0).U32(kUin).I32(0).I16(242).Zeros(8).U16(kMissions);
    // Five counters are announced and written, 8 + 32 bytes, but only four are kept, and
    // counterCount is lowered to match.
    for (int i = 0; i < kMissions; ++i) body.I16(i).I16(0).I16(4).U16(5).I64(1000 + i).Zeros(32);
    // The extra values follow as a run of their own after all 130 missions, so the two surplus
    // missions must be read through before it starts.
    for (int i = 0; i < kMissions; ++i) body.I16(500 + i).Zeros(32);
    Answer(handler, 7304, body);

    ASSERT_EQ(got.missions.size(), 128u);
    const MissionStatus& last = got.missions.back();
    // The last mission kept has index 127, hence 1000 + 127 in its first counter and 500 + 127 as
    // its extra value.
    EXPECT_EQ(std::tuple(last.missionId, last.status, last.counterCount, last.counters[0], last.extra),
              std::tuple(127, 4, 4, 1127, 627));
}

// Each answer ends inside a list: only the entries before the cut arrive.
TEST_F(HandlerTest, ListsCutShortKeepOnlyWholeEntries) {
    struct : IEventImpl<IQueryBackgroundProtocolHandlerEvent> {
        std::vector<BackgroundItem> items;
        void OnResponseBackground(uint32_t, int, const tagBackgroundDetail& d) override { items = d.items; }
    } owned;
    struct : IEventImpl<IRspFetchMissionStatusProtocolHandlerEvent> {
        std::vector<MissionStatus> missions;
        void OnRspFetchMissionStatus(const _CRspFetchMissionStatus& a) override { missions = a.missions; }
    } status;
    struct : IEventImpl<IBuyItemProtocolHandlerEvent> {
        std::vector<BuyOrder> orders;
        void OnBuyItemResponse(const tagBuyItemResponse& a) override { orders = a.orders; }
    } bought;
    CQueryBackgroundProtocolHandler background;
    CFetchMissionStatusProtocolHandler missions;
    CBuyItemProtocolHandler buy;
    Attach(background, &owned);
    Attach(missions, &status);
    Attach(buy, &bought);

    // Five items are announced and two are there. The list ends with the second instead of being
    // filled up with empty items.
    Answer(background, 9907, Out().I16(0).U32(kUin).I32(0).I16(0).I16(5).I32(31).I32(100).I32(32).I32(200));
    ASSERT_EQ(owned.items.size(), 2u);
    EXPECT_EQ(std::tuple(owned.items[1].id, owned.items[1].validTime), std::tuple(32, 200));

    Out fetched;
    fetched.I16(0).U32(kUin).I32(0).I16(242).Zeros(8).U16(3);
    // This mission is whole, so it arrives although the run of extra values behind the missions is
    // missing.
    fetched.I16(1).I16(0).I16(4).U16(1).I64(10);
    fetched.I16(2).I16(0).I16(4).U16(2).I64(20);  // its second counter is missing
    Answer(missions, 7304, fetched);
    ASSERT_EQ(status.missions.size(), 1u);
    EXPECT_EQ(std::tuple(status.missions[0].missionId, status.missions[0].counterCount), std::tuple(1, 1));

    Out answer;
    PutText(PutText(answer.I16(0), "A"), "B").Zeros(20).I16(2);
    // An order is 22 bytes and its item count, followed by the items. This one is complete, with 7
    // and 8 as p1 and p2.
    answer.Zeros(22).I16(1).Zeros(14).I32(1).I32(0).I32(7).I32(8);
    answer.Zeros(22).I16(1).Zeros(14).I32(2).I32(0).I32(9);  // p2 is missing
    Answer(buy, 228, answer);
    // The second order is dropped as a whole rather than delivered with a half-read item, and the
    // first survives even though the body's closing fields are missing.
    ASSERT_EQ(bought.orders.size(), 1u);
    EXPECT_EQ(bought.orders[0].items.at(0).p2, 8);
}

}  // namespace
}  // namespace test
