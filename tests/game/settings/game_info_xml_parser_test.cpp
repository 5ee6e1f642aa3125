/*
 * Feeds short XML texts to GameInfoXMLParser and checks what reaches the settings store. The
 * fixture writes a text to a file and has it parsed; the test then reads the outcome through
 * m_store, because the parser itself reports no more than success or failure. Parses within one
 * test act on the same store, so their order matters.
 */
#include "game/settings/game_info_xml_parser.h"

#include <gtest/gtest.h>

#include "tests/support/files/local_settings.h"

namespace {

class GameInfoXml : public testing::Test {
protected:
    ~GameInfoXml() override { engine::ReleaseFrameObjects(); }

    void Parse(const std::string& xml) {
        EXPECT_TRUE(GameInfoXMLParser::parserWithFile(m_store.Dir().Write("242.xml", xml)));
    }

    test::LocalSettings m_store;
};

TEST_F(GameInfoXml, ReadsThisVersionsUpdateAndTheTickets) {
    Parse(R"(<NOX><Game><WexalUpdateInfo>
               <MiniVersion>1.0.0</MiniVersion> <CurrVersion>1.0.2</CurrVersion>
               <UpdateURL1.0.0>old</UpdateURL1.0.0>
               <UpdateURL1.0.1>http://127.0.0.1/get?a=1&amp;b=<![CDATA[2]]></UpdateURL1.0.1>
             </WexalUpdateInfo></Game>
             <MiniVersion>9</MiniVersion> <SceneTickets n4pLowTickets="220" n4pMidTickets="500"/></NOX>)");
    // Parsing merges: this text names one ticket, so 500 becomes 600 while n4pLowTickets keeps the
    // 220 of the first text.
    Parse(R"(<NOX><SceneTickets n4pMidTickets="600"/></NOX>)");
    EXPECT_FALSE(GameInfoXMLParser::parserWithFile(m_store.Dir().File("missing.xml")));

    // The MiniVersion of 9 lies outside WexalUpdateInfo and must not replace 1.0.0.
    const TextTable update{
        {"MiniVersion", "1.0.0"}, {"CurrVersion", "1.0.2"}, {"UpdateURL1.0.1", "http://127.0.0.1/get?a=1&b=2"}};
    EXPECT_EQ(m_store->getUpdateInfo(), update);
    EXPECT_EQ(m_store->getSceneTickets(), (TextTable{{"n4pLowTickets", "220"}, {"n4pMidTickets", "600"}}));
}

TEST_F(GameInfoXml, ReadsTheTasksOfEachRoom) {
    Parse(R"(<NOX><GameProgressTask>
               <TaskInfo nScene="1242" MissionId="5" nCondition="3" nWinBeans="100" nWinText="赢 &amp; 豆"/>
               <TaskInfo nScene="2242" MissionId="6"/> <TaskInfo nScene="1242" MissionId="7" nCondition="10"/>
             </GameProgressTask><TaskInfo nScene="1242" MissionId="8"/></NOX>)");
    EXPECT_EQ(m_store->GetSceneTaskNum(1242), 2);
    // Places within a room count from 1: task 7 is second in room 1242, and a third place gives 0
    // because task 8 stands outside GameProgressTask.
    EXPECT_EQ(m_store->GetSceneTaskMissiontId(1242, 2), 7);
    EXPECT_EQ(m_store->GetSceneTaskMissiontId(1242, 3), 0);
    EXPECT_EQ(m_store->GetTaskConditionNum(7), 10);
    EXPECT_FALSE(m_store->GetMissionCompletedText({.gameId = 242, .missionId = 5, .status = 2}));
    EXPECT_EQ(*m_store->GetMissionCompletedText({.gameId = 242, .missionId = 5, .status = 4}), "赢 & 豆");

    std::string twelve;
    // Twelve tasks, 21 to 32, overfill the list, which stops at 10. They carry no nCondition,
    // which then reads as 3.
    for (int id = 21; id <= 32; ++id) twelve += "<TaskInfo MissionId='" + std::to_string(id) + "'/>";
    Parse("<GameProgressTask>" + twelve + "</GameProgressTask>");
    EXPECT_EQ(m_store->GetGameProgressTask().count, 10);
    EXPECT_EQ(m_store->GetTaskConditionNum(21), 3);
}

TEST_F(GameInfoXml, DoesNotPullInOtherFiles) {
    // The entity points at a file that exists, so expanding it would yield "1secret" instead of
    // "1".
    const std::string secret = m_store.Dir().Write("secret", "secret");
    Parse("<!DOCTYPE x [<!ENTITY e SYSTEM '" + secret + "'>]>" +
          "<WexalUpdateInfo><MiniVersion>1&e;</MiniVersion></WexalUpdateInfo>");
    EXPECT_EQ(m_store->getUpdateInfo()["MiniVersion"], "1");
}

}  // namespace
