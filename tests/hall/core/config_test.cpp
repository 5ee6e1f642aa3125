/*
 * Checks how the hall core reads its configuration files, what it falls back to, and what it
 * writes back. Most tests put files into the save directory first and call Start afterwards, so
 * that the core finds them, then query it through Data and Hall. Where state must last, the core
 * is released and started again over the same directory.
 */
#include <arpa/inet.h>
#include <sys/resource.h>

#include <csignal>

#include "common/bytes.h"
#include "hall/core/config/xml_settings.h"
#include "tests/hall/core/core_fixture.h"

namespace test {
namespace {

using namespace LxGame;
using namespace std::chrono_literals;
using Ports = std::vector<uint16_t>;
using ConfigTest = CoreTest;

TEST_F(ConfigTest, ProxyAddressesComeFromTheGamesOwnFile) {
    saveDir.Write("242.xml", R"(<NOX><Varro>
        <SvrGroup svrtype="0"><SvrInfo ip="127.0.0.2" port="1"/><SvrInfo ip="127.0.0.2" port="2"/>
                              <SvrInfo ip="127.0.0.2" port="3"/></SvrGroup>
        <SvrGroup svrtype="5"><SvrInfo ip="127.0.0.5" port="5"/></SvrGroup>
        <CgiSvr><SvrInfo host="http://web.test"/></CgiSvr></Varro></NOX>)");
    Start();
    EXPECT_EQ(Data().QueryVarroInfo(8, 5)->ip, inet_addr("127.0.0.5"));
    // There is no group 3, so the general group 0 answers. Its three entries share one address,
    // and the first two ports are given.
    EXPECT_EQ(Data().QueryVarroInfo(2, 3)->ports, (Ports{1, 2}));
    EXPECT_EQ(Hall().GetCGIHost(), "http://web.test");
}

TEST_F(ConfigTest, ProxyAddressesFallBackToThePackageWithoutAGeneralGroup) {
    saveDir.Write("242.xml",
                  R"(<NOX><Varro><SvrGroup svrtype="5"><SvrInfo ip="127.0.0.5" port="5"/></SvrGroup></Varro></NOX>)");
    Start();
    EXPECT_EQ(Data().QueryVarroInfo(8, 5)->ip, inet_addr("127.0.0.1"));
}

TEST_F(ConfigTest, ServerListCollectsClosedAddressesOverItsLevels) {
    std::string many;
    for (int i = 0; i < 10; ++i) many += "127.0.1." + std::to_string(i) + ";";
    saveDir.Write("newsvrlist.ini",
                  "[AppInfo]\nServerNum=2000000000\n"
                  "[Server0]\nServerID=7\nLevelNum=2\nIPLevel0=127.0.0.1;127.0.0.9\nIPLevel1=127.0.0.2;\n"
                  "[Server1]\nServerID=8\nLevelNum=2\nIPLevel0=" +
                      many + "\nIPLevel1=" + many + "\n");
    Start();
    EXPECT_EQ(Data().GetMaxRetryIPTimes(), 5);
    EXPECT_EQ(Data().GetSvrDetailBySvrID2(8)->entries.size(), 16u);
    EXPECT_FALSE(Data().GetSvrDetailBySvrID2(9));

    _tagServerNode2 server = Data().GetSvrDetailBySvrID2(7).value();
    ASSERT_EQ(server.entries.size(), 2u);
    EXPECT_EQ(server.entries[0].address.ports, (Ports{443, 80}));
    server.entries[0].skip = true;
    EXPECT_EQ(Data().QueryMainSvrInfoByNetwork2(server)->ip, inet_addr("127.0.0.2"));
    // With every entry marked to be skipped, the first one is given again instead of none.
    server.entries[1].skip = true;
    EXPECT_EQ(Data().QueryMainSvrInfoByNetwork2(server)->ip, inet_addr("127.0.0.1"));
}

// The scene is set last, and must not wipe the rooms set before it. The server was never set and
// comes back as -1.
TEST_F(ConfigTest, PlacementOutlivesTheRunWhateverOrderItWasSetIn) {
    Start();
    Data().SetRealRoomID(4);
    Data().SetSceneRoomID(3);
    Data().SetSceneID(1242);
    ReleaseNoxHall();
    Start();
    EXPECT_EQ(std::tuple(Data().GetSceneID(), Data().GetServerID(), Data().GetSceneRoomID(), Data().GetRealRoomID()),
              std::tuple(1242, -1, 3, 4));
}

// Versions are compared as texts, so "1.10" is below "1.5" because '1' sorts before '5', and entry
// is refused. "1.5" equals the minimum and may enter, but is offered the newer one. "1.9" is
// current, and nothing is shown.
TEST_F(ConfigTest, VersionGateComparesTexts) {
    saveDir.Write("242.xml", R"(<NOX><Android><Version MiniVersion="1.5" CurrVersion="1.9"/>
                                <UpdateURL>http://update.test</UpdateURL></Android></NOX>)");
    Start();
    const struct {
        const char* installed;
        Lines shown;
        bool mayEnter;
    } cases[] = {{"1.10", {"UI 10 #23"}, false}, {"1.5", {"UI 9 #22"}, true}, {"1.9", {}, true}};
    for (const auto& [installed, shown, mayEnter] : cases) {
        device.gameVersion = installed;
        // The check is made in this call, so it has to follow each change of the installed
        // version.
        Data().PrepareSceneTreeData();
        EXPECT_EQ(sink.Take(), shown) << installed;
        EXPECT_EQ(Data().CheckVersionCanEnterGame(), mayEnter) << installed;
    }
    EXPECT_EQ(Hall().GetUpgradeUrl(), "http://update.test");
}

// A scene's count includes those below it: scene 11 has 20 + 300 = 320, and scene 1 has 1 + 320 +
// 4000 = 4321. The counts must arrive before the tree is prepared, since that writes them to the
// file. A name of 70 characters is cut to 60, and an empty upper limit reads as -1.
TEST_F(ConfigTest, SceneTreeFileSumsTheCountsUpwards) {
    const std::string longName(70, 'n');
    saveDir.Write("242.xml", "<NOX><SceneNode><A SceneID='1' SceneName='" + longName + R"(' LowLimit="10" UpLimit="">
        <B SceneID="11"><C SceneID="111"/></B><B SceneID="12"/></A><A SceneID="2" UpLimit="99"/></SceneNode></NOX>)");
    Start();
    const _tagSceneOnlineNode counts[] = {{1, 1}, {11, 20}, {111, 300}, {12, 4000}};
    dynamic_cast<IGameHallProtocolManagerEvent&>(Data()).OnResponseSceneOnlineInfo(counts);
    Data().PrepareSceneTreeData();

    const std::string file = saveDir.Read("242_tree.sol");
    EXPECT_EQ(file.size(), 6 * 88 + 5 * 4u);
    const SceneTree tree = SceneTree::Parse(common::AsBytes(file)).value();
    ASSERT_EQ(tree.GetChildren().size(), 2u);
    const _tagSceneOnlineNodeEx& first = *tree.GetChildren()[0].GetData();
    EXPECT_EQ(std::tuple(first.onlineCount, first.lowLimit, first.upLimit, first.Name()),
              std::tuple(4321, 10, -1, longName.substr(0, 60)));
    EXPECT_EQ(tree.GetChildren()[0].GetChildren()[0].GetData()->onlineCount, 320);
    EXPECT_EQ(tree.GetChildren()[1].GetData()->upLimit, 99);
    // A file that is one byte short is refused as a whole.
    EXPECT_FALSE(SceneTree::Parse(common::AsBytes(file).first(file.size() - 1)));
}

// Without a matching channel the general missions apply, and the one with id 0 is passed over.
// Channel 2005 then selects its special mission. The picture counts as present because "p.png_1x"
// is in the save directory, while "../b.png" would lead out of it and gets no local path.
TEST_F(ConfigTest, MissionOfTheChannelWinsAndPicturesStayInTheSaveDirectory) {
    saveDir.Write("p.png_1x", "picture");
    saveDir.Write("mission.xml", R"(<MissonNode>
        <SpecialMisson><MissionInfo id="2005" type="reward" url="u/" photoImg="p.png" buttonImg="../b.png">
            <reward uinNoLimit="false" receiveUrl="r"/></MissionInfo></SpecialMisson>
        <GeneralMisson><MissionInfo id="0"/><MissionInfo id="3" type="progress"><progress maxRounds="8"/></MissionInfo>
        </GeneralMisson></MissonNode>)");
    Start();
    EXPECT_EQ(std::get<MissionProgress>(Data().ParseMissionInfo()->detail).maxRounds, 8);

    Hall().SetChannelID(2005);
    const _MissonInfo mission = Data().ParseMissionInfo().value();
    EXPECT_EQ(std::tuple(mission.photo.file, mission.photo.remote, mission.photo.present),
              std::tuple(saveDir.File("p.png"), "u/p.png_1x", true));
    EXPECT_EQ(mission.button.local, "");
    const auto& reward = std::get<MissionReward>(mission.detail);
    // The reward does not mention the first limit, which therefore defaults to true.
    EXPECT_EQ(std::tuple(reward.imeiNoLimit, reward.uinNoLimit, reward.receiveUrl), std::tuple(true, false, "r"));
}

// Time that passes before the clock is set does not count. Afterwards it runs in milliseconds: 100
// + 2 * 1000 = 2100.
TEST_F(ConfigTest, ServerTimeRunsOnOnceSet) {
    Start();
    timers.Advance(1s);
    EXPECT_EQ(Data().GetSvrTime(), 0u);
    Data().SetSvrTime(100);
    timers.Advance(2s);
    EXPECT_EQ(Data().GetSvrTime(), 2100u);
}

TEST_F(ConfigTest, SettingsAreReadAndUpdatedButNeverCreated) {
    Hall().SetGameID(242);
    saveDir.Write("242.xml", R"(<NOX><ProtocolTimeout value="15000" text="abc"/></NOX>)");
    EXPECT_EQ(CDynamicConfig::GetIntFromNOX("ProtocolTimeout", "value", 7), 15000);
    // The default is for a missing attribute only; one that is there but is no number reads as 0.
    EXPECT_EQ(CDynamicConfig::GetIntFromNOX("ProtocolTimeout", "text", 7), 0);
    EXPECT_EQ(CDynamicConfig::GetIntFromNOX("ProtocolTimeout", "other", 7), 7);

    EXPECT_FALSE(CLocalSetting::SetInt("MainSvr", "port", 80));
    EXPECT_FALSE(saveDir.Has("NoxHallSettings.xml"));
    saveDir.Write("NoxHallSettings.xml", "<Settings/>");
    EXPECT_TRUE(CLocalSetting::SetInt("MainSvr", "port", 80));
    EXPECT_EQ(CLocalSetting::GetInt("MainSvr", "port", 7), 80);
}

TEST_F(ConfigTest, SettingThatCannotBeSavedIsAFailure) {
    saveDir.Write("NoxHallSettings.xml", "<Settings/>");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to zero. The hard limit stays, so that the usual value can be set
    // again.
    const rlimit fullDisk{0, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // lets the write fail with an error, so it must be ignored before the limit is set and
    // restored after.
    const auto usualAction = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool saved = CLocalSetting::SetInt("MainSvr", "port", 80);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualAction);

    EXPECT_FALSE(saved);
    // The failed attempt must leave the old contents whole. Both checks wait until the limits are
    // back, since a report may itself need to write.
    EXPECT_EQ(saveDir.Read("NoxHallSettings.xml"), "<Settings/>");
}

}  // namespace
}  // namespace test
