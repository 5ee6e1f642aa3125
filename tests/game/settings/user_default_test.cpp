/*
 * Exercises the settings store against its file on disk. Tests change values through m_store, then
 * look either at the file with File, which shows what is already written, or at the store after
 * Restart, which shows what survives the end of the shared object. Others plant a file first, so
 * it has to be in place before the first getter runs.
 */
#include <gtest/gtest.h>

#include "game/settings/scrambled_file.h"
#include "game/settings/settings_file.h"
#include "tests/support/files/local_settings.h"

namespace {

class UserDefault : public testing::Test {
protected:
    static void Restart() { VADUserDefault::purgeSharedUserDefault(); }
    // The name is spelled out here while other tests use kSettingsFileName, so the two must agree
    // or File finds nothing.
    static engine::Ref<engine::Dictionary> File() { return Utils::loadDictFromEncFile("BITZIUBMIDKTZXBM"); }

    test::LocalSettings m_store;
};

TEST_F(UserDefault, ReplacesADamagedFileByTheDefaults) {
    // The getter below makes the store load this file, reject it and write a full set of defaults
    // in its place.
    m_store.Dir().Write(kSettingsFileName, "rubbish");
    EXPECT_EQ(m_store->getSoundValue(), 40);

    const auto file = File();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Size(), 21u);
    // Volumes are stored one higher than their value, so the default of 40 appears as 41.
    const std::pair<const char*, const char*> stored[] = {
        {"soundValue", "41"},   {"effectValue", "41"},  {"cardOpreationModule", "2"}, {"vibrateEnable", "1"},
        {"cardBackIndex", "0"}, {"lanchFromHall", "1"}, {"handTimes", "3"},           {"m_firstLogin", "1"},
    };
    for (const auto& [key, text] : stored) EXPECT_EQ(file->GetString(key), text) << key;
    EXPECT_EQ(file->Find<engine::Dictionary>("sceneOnlineInfo2")->GetString("upLimit"), "2100000000");
}

TEST_F(UserDefault, WritesSomeSettingsAtOnceAndTheRestWhenItEnds) {
    // 0 and 100 are the ends of the volume range and are stored as 1 and 101.
    m_store->setSoundValue(0);
    m_store->setEffectValue(100);
    m_store->setVibrateEnable(true);
    m_store->setSceneMult(kAdvancedSceneId, 30);
    // These reads come before Restart, so the setters themselves must have written the file.
    EXPECT_EQ(File()->GetInt("soundValue"), 1);
    EXPECT_EQ(File()->GetInt("effectValue"), 101);
    EXPECT_EQ(File()->GetInt("vibrateEnable"), 1);

    Restart();
    EXPECT_EQ(m_store->getSoundValue(), 0);
    EXPECT_EQ(m_store->getEffectValue(), 100);
    EXPECT_TRUE(m_store->getVibrateEnable());
    EXPECT_EQ(m_store->getSceneMult(kAdvancedSceneId), 30);
    // Scenes that were not set keep their own defaults, 20 and 5, beside the changed 30.
    EXPECT_EQ(m_store->getSceneMult(kSeniorSceneId), 20);
    EXPECT_EQ(m_store->getSceneMult(1), 5);
}

TEST_F(UserDefault, TakesTheDefaultForAMissingOrImpossibleValue) {
    engine::Dictionary file;
    // Less the offset of one, 0 would mean a volume of -1 and 102 a volume of 101. Both lie
    // outside 0 to 100, so both give 40.
    file.SetString("soundValue", "0");
    file.SetString("effectValue", "102");
    file.SetString("cardBackIndex", "6");
    file.SetString("m_firstLogin", "false");
    file.SetString("serverTime", "77");
    ASSERT_TRUE(Utils::saveDictToEncFile(&file, kSettingsFileName));

    EXPECT_EQ(m_store->getSoundValue(), 40);
    EXPECT_EQ(m_store->getEffectValue(), 40);
    EXPECT_EQ(m_store->getCardBackIndex(), 0);
    EXPECT_EQ(m_store->getRoomTable()[1].lowLimit, 8000);
    // The flag is also understood as the word "false", although the store writes numbers.
    EXPECT_FALSE(m_store->getIsFirstLogin());
    EXPECT_EQ(m_store->getServerTime(), 77);
}

TEST_F(UserDefault, UsesUpTipsAcrossRestarts) {
    // The first-login flag holds for one start and the hand help for three, as the stored
    // handTimes of 3 suggests. Both must count down on disk to survive Restart.
    for (int start = 0; start < 5; ++start) {
        EXPECT_EQ(m_store->getIsFirstLogin(), start == 0);
        EXPECT_EQ(m_store->needShowHandHelp(), start < 3);
        Restart();
    }
    EXPECT_TRUE(m_store->needShowTrustHelp());
}

TEST_F(UserDefault, KnowsCardBacksByIndexItemAndName) {
    // Item 242004, card index 4 and the key limitDayPinkBeauty are one card back; 242005 is the
    // blue one. The ids just outside, 242000 and 242006, are ignored on writing and read as 0.
    m_store->setLimitDaybyBuyItemID(242004, 7);
    m_store->setLimitDayBlueFragrant(30);
    for (const int unknown : {999, 242000, 242006}) {
        m_store->setLimitDaybyBuyItemID(unknown, 5);
        EXPECT_EQ(m_store->getLimitDaybyBuyItemID(unknown), 0);
    }
    EXPECT_EQ(File()->GetInt("limitDayPinkBeauty"), 7);
    EXPECT_EQ(m_store->getLimitDaybyCardIndex(4), 7);
    EXPECT_EQ(m_store->getLimitDaybyBuyItemID(242005), 30);
}

TEST_F(UserDefault, CachesFourSeats) {
    // Seats -1 and 4 do not exist and must be ignored without harm. Seats 0 and 2 share one uin on
    // purpose.
    for (const int seat : {-1, 0, 2, 4}) {
        m_store->setPlayerOnlineUIN(seat, 10001);
        m_store->setPlayerOnlineNick(seat, "Ann");
    }
    // An empty nick does not erase a known one: seat 0 is still "Ann" at the end.
    m_store->setPlayerOnlineNick(0, "");
    // The amount needs more than 32 bits. Seat 2 is then lowered to 8, and the lookup by uin
    // answers with that seat until the reset clears it and seat 0 shows through.
    m_store->setPlayerOnlineMoneyByUin(10001, 5'000'000'000);
    m_store->setPlayerOnlineMoney(2, 8);
    EXPECT_EQ(m_store->getPlayerOnlineMoneyByUin(10001), 8);
    EXPECT_EQ(m_store->getPlayerOnlineNickName(4), "");

    m_store->resetOtherPlayerOnlineInfo();
    EXPECT_EQ(m_store->getPlayerOnlineMoneyByUin(10001), 5'000'000'000);
    EXPECT_EQ(m_store->getPlayerOnlineNickName(0), "Ann");
    EXPECT_EQ(m_store->getPlayerOnlineNickName(2), "");
}

TEST_F(UserDefault, KeepsTheLastTwentyChatLinesAndKnowsTheFaces) {
    for (int line = 0; line <= 20; ++line) m_store->addChatRecord("n" + std::to_string(line), std::to_string(line));
    EXPECT_EQ(m_store->getChatRecordCount(), 20);
    EXPECT_EQ(m_store->getChatRecordNick(0), "n1");
    EXPECT_EQ(m_store->getChatRecordMsg(19), "20");
    EXPECT_EQ(m_store->getChatRecordMsg(20), "");

    EXPECT_EQ(m_store->getFaceIndex("/wx"), 0);
    EXPECT_EQ(m_store->getFaceIndex("/ytj"), 104);
    // The start of a known face is not enough; a name has to match in full.
    EXPECT_EQ(m_store->getFaceIndex("/yt"), -1);
}

TEST_F(UserDefault, CompletesAMissionInAnySlotForItsOwnGameAndAccount) {
    // The progress comes back as 3, the low 32 bits of the number given.
    m_store->RefreshMissionProgressData({.uin = 10001, .missionId = 7, .progress = 0x1'0000'0003}, 9);
    m_store->RefreshMissionProgressData({.uin = 10001, .missionId = 8}, 10);
    EXPECT_EQ(m_store->GetTaskProgress(7), 3);
    EXPECT_TRUE(m_store->TheTaskIsComplete(8));

    // One call has the wrong game and the next the wrong account, so mission 7 stays open until
    // both fit.
    m_store->HadMissionCompleted({.uin = 10001, .gameId = 1, .missionId = 7, .status = 4});
    m_store->HadMissionCompleted({.uin = 10002, .gameId = 242, .missionId = 7, .status = 4});
    EXPECT_FALSE(m_store->TheTaskIsComplete(7));
    m_store->HadMissionCompleted({.uin = 10001, .gameId = 242, .missionId = 7, .status = 4});
    EXPECT_TRUE(m_store->TheTaskIsComplete(7));
}

}  // namespace
