/*
 * Feeds hand-built answers through the two directory handlers into one adapter, and compares the
 * exact bytes the handlers send the other way. AnswerItem and AnswerDirItem wrap a single item in
 * the body of command 10401 or 10001; the adapter decodes it, stores files in saveDir and calls
 * the test back, which appends a word to events. Both handlers end in the same adapter, so events,
 * scenes and saveDir show the effects of either path.
 */
#include <zlib.h>

#include "common/md5.h"
#include "hall/api/carrier.h"
#include "hall/core/proxy/stuff/stuff_adapter.h"
#include "tests/hall/core/proxy/handler_fixture.h"

namespace test {
namespace {

using namespace LxGame;
using Events = std::vector<std::string>;

// compressBound gives the worst-case size and compress overwrites it with the bytes really
// written; without the last resize, unused bytes would be sent as packed data.
Bytes Deflate(std::string_view text) {
    uLongf size = compressBound(text.size());
    Bytes packed(size);
    compress(packed.data(), &size, common::AsBytes(text).data(), text.size());
    packed.resize(size);
    return packed;
}

class StuffTest : public HandlerTest, public IEventImpl<IStuffProtocolAdapterEvent> {
protected:
    StuffTest() {
        Attach(dir);
        Attach(appDir);
        adapter.Initialize();
        adapter.AddListener<IStuffProtocolAdapterEvent>(this);
    }
    // The carrier of an answer ends up in this global, which would otherwise carry over into the
    // next test.
    ~StuffTest() override { g_unNetworkTypeISP = 0; }

    // One item over command 10401. `data` is its has-data flag and all that follows.
    void AnswerItem(int id, const Out& data, int subIds = 0, int carrier = 0) {
        Out body;
        body.U16(1).U8(0).I16(0).U32(0).I16(1).Zeros(8).U16(id).Zeros(6).U16(subIds).Zeros(4 * subIds + 16);
        Answer(appDir, 10401, body.Put(data.View()).U16(carrier));
    }

    static Out Plain(common::ByteView data) { return Out().I16(1).I16(0).U32(0).U32(data.size()).Put(data); }
    // `length` is the unpacked size that the item claims, kept apart from the real one so that a
    // test can state it wrongly.
    static Out Packed(const Bytes& data, uint32_t length) {
        return Out().I16(1).I16(1).U32(data.size()).U32(length).Put(data);
    }

    void AnswerDirItem(int id, const Out& data) {
        Out body;
        body.I16(0).U32(555).U16(1).I16(id).Zeros(28).U16(1).I16(0).U32(0).U32(data.Size());
        Answer(dir, 10001, body.Put(data.View()));
    }

    void OnRspSceneOnlineInfo(std::span<const _tagSceneOnlineNode> nodes) override {
        events.push_back("online");
        scenes.assign(nodes.begin(), nodes.end());
    }
    void OnRspMainSvrListInfo(common::ByteView) override { events.push_back("servers"); }
    void OnRspGamePrivateCfg() override { events.push_back("config"); }
    void OnRspMissionCfg() override { events.push_back("missions"); }
    void OnDecodeEnd(uint32_t time) override { events.push_back("time " + std::to_string(time)); }
    void OnDirDecodeEnd() override {}

    // The adapter holds on to both handlers, so they are declared first: built before it and
    // destroyed after it.
    CStuffProtocolHandlerImp dir;
    CAppDirStuffProtocolHandlerImp appDir;
    CStuffProtocolAdapterImp adapter{dir, appDir};
    Events events;
    std::vector<_tagSceneOnlineNode> scenes;
};

TEST_F(StuffTest, DirectoryRequestAsksForFourItemsWithTheHashesOfTheLocalCopies) {
    saveDir.Write("mission.xml", "old");
    appDir.ReqAppDirStuffProtocol(5, 6);
    // `length` counts the bytes behind itself: 2 + 2 + 4 here, then 2 for the count, 4 for one id
    // and 16 for the hash make 30. The second id of item 35 makes it 34, and the closing 64 of
    // item 400 is not counted.
    const auto item = [](int id, int length) {
        return Out().I16(0).U32(5).U32(6).I16(1).I32(10001).I32(length).I16(id).I16(2).I32(0);
    };
    EXPECT_EQ(sent,
              (std::vector<Bytes>{Request(10401, 104, item(400, 30).I16(1).I32(242).Zeros(16).I16(64), 1),
                                  Request(10401, 104, item(35, 34).I16(2).I32(242).I32(13).Zeros(16), 2),
                                  Request(10401, 104, item(502, 30).I16(1).I32(242).Zeros(16), 3),
                                  Request(10401, 104, item(509, 30).I16(1).I32(242).Put(common::Md5::Of("old")), 4)}));
}

TEST_F(StuffTest, ItemsAreStoredAndAnnounced) {
    AnswerItem(400, Plain(common::AsBytes("list")), 40);
    AnswerItem(509, Packed(Deflate("tasks"), 64));
    // Twelve zero bytes are an item without data: the file keeps its text, yet the item is
    // announced again, and carrier 7 becomes network type 2.
    AnswerItem(509, Out().Zeros(12), 0, 7);
    EXPECT_EQ(events, (Events{"servers", "missions", "missions"}));
    EXPECT_EQ(saveDir.Read("newsvrlist.ini"), "list");
    EXPECT_EQ(saveDir.Read("mission.xml"), "tasks");
    EXPECT_EQ(g_unNetworkTypeISP, 2u);
}

TEST_F(StuffTest, BadItemIsDroppedAndLeavesTheGoodFile) {
    saveDir.Write("mission.xml", "good");
    AnswerItem(509, Out().I16(1).I16(0).U32(0).U32(100).Text("short"));
    AnswerItem(509, Packed({1, 2, 3}, 64));
    // The text unpacks to 18 bytes where 4 are stated. A stated size above the real one is fine,
    // as with the 64 for "tasks" in the test before.
    AnswerItem(509, Packed(Deflate("longer than stated"), 4));
    AnswerItem(509, Packed(Deflate("x"), 0xFFFFFFFF));
    Answer(appDir, 10401, Out().U16(0).I16(9));
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(saveDir.Read("mission.xml"), "good");
}

TEST_F(StuffTest, OnlineNumbersAreCutToSixtyFour) {
    Out data;
    data.I16(100);
    for (int i = 0; i < 100; ++i) data.U32(i).I32(2 * i);
    AnswerItem(35, Plain(data.View()));
    ASSERT_EQ(scenes.size(), 64u);
    // The first 64 entries are kept, so the last is number 63 with 2 * 63 = 126.
    EXPECT_EQ(scenes.back().onlineCount, 126);
}

TEST_F(StuffTest, OlderRequestCountsItsItems) {
    dir.StartStuffProtocol({});
    dir.EndStuffProtocol();
    EXPECT_TRUE(sent.empty());

    dir.StartStuffProtocol({1, 2, 3, 4});
    adapter.GetStuffAt(0)->ProcessRequestCell(dir);
    dir.EndStuffProtocol();
    // Of {1, 2, 3, 4} the body holds 1, 3 and 4, and the 2 is the last argument of Request. One
    // cell follows, number 140, whose length 10 covers the 1001 and eight bytes.
    const Out body = Out().I32(1).I32(3).I16(4).I32(0).I16(1).I16(140).I16(2).Zeros(24).I16(10).I16(1001).Zeros(8);
    EXPECT_EQ(sent, std::vector<Bytes>{Request(10001, 6, body, 2, 0, 2)});

    dir.StartStuffProtocol({});
    int accepted = 0;
    for (int i = 0; i < 129; ++i) accepted += dir.FillReqPara({});
    EXPECT_EQ(accepted, 128);
}

TEST_F(StuffTest, CellsBringDataOnlyWithAnEncoder) {
    CEncodeHelper encoder;
    CMainSvrListStuffProtocolImp servers;
    CGamePrivateFileStuffProtocolImp gameXml;
    EXPECT_TRUE(servers.Initialize(&encoder));
    EXPECT_FALSE(gameXml.Initialize(nullptr));
    dir.StartStuffProtocol({});
    servers.ProcessRequestCell(dir);
    gameXml.ProcessRequestCell(dir);
    dir.EndStuffProtocol();

    Out body;
    // Cell 141 has an encoder and brings 8 bytes, the 1001 and six more; cell 142 has none and is
    // still sent, with length 0.
    body.Zeros(14).I16(2).I16(141).I16(2).Zeros(24).I16(8).I16(1001).Zeros(6).I16(142).I16(2).Zeros(24).I16(0);
    EXPECT_EQ(sent, std::vector<Bytes>{Request(10001, 6, body, 1, 0, 0)});
}

TEST_F(StuffTest, OlderListsSkipUnknownFieldsAndStopAtABadEntry) {
    // An entry's length includes its own two bytes: 2 + 4 + 4 = 10, or 12 with a field the decoder
    // does not know. The third claims 40 with 8 bytes left, which ends the list but keeps the two
    // before it.
    AnswerDirItem(140, Out().I16(3).I16(12).U32(1242).I32(5).I16(0).I16(10).U32(2242).I32(7).I16(40).Zeros(8));
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1].onlineCount, 7);

    AnswerDirItem(141, Out().I16(2).I16(20).I16(8).I32(0).I16(1).U16(443).I16(1).U32(0x7F000001).I16(0).I16(30).I16(9));
    // The saved record has a fixed size of 108 bytes, so one short value is padded with 14 bytes
    // and one long value with 60.
    const Out record = Out(common::ByteOrder::Little)
                           .Zeros(16)
                           .I16(8)
                           .Zeros(6)
                           .I16(1)
                           .U16(443)
                           .Zeros(14)
                           .I16(1)
                           .U32(0x7F000001)
                           .Zeros(60);
    EXPECT_EQ(saveDir.Read("svrlist.cfg"), common::AsText(record.View()));

    // Fewer bytes follow than the 9 stated, so no "config" is heard, but the end of decoding is
    // still reported.
    AnswerDirItem(142, Out().U16(9).Text("cut"));
    EXPECT_EQ(events, (Events{"online", "time 555", "servers", "time 555", "time 555"}));
}

}  // namespace
}  // namespace test
