// The one store of local settings and of the small caches that screens in different scenes share. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "game/settings/settings_records.h"

// A single heap instance that joins two kinds of state: one record mirrored in the settings file,
// and caches that end with the instance. Each write saves the whole record, so a setter that
// writes at once also carries out the changes that other setters left waiting. There is no
// locking, hence the rule about the main thread.
class VADUserDefault {
public:
    // Made on first use, which loads the settings file.
    static VADUserDefault* sharedUserDefault();
    // Destroys the instance, which flushes it; does nothing when there is none. Pointers and
    // references obtained earlier are invalid afterwards.
    static void purgeSharedUserDefault();

    // A copy would flush its own, perhaps older, record over the file when destroyed.
    VADUserDefault(const VADUserDefault&) = delete;
    VADUserDefault& operator=(const VADUserDefault&) = delete;
    // Runs only through purgeSharedUserDefault(), since the instance is held by a plain pointer.
    // Without the purge, settings still waiting for a write are lost.
    ~VADUserDefault() { flush(); }

    // Saves the waiting settings without ending the instance, unless cardOpreationModule is 0.
    void flush();

    // Stored settings whose setters write the file at once. Volumes run from 0 to 100.
    int getSoundValue() const { return m_UserDefaultSetInfo.soundValue; }
    // Values outside the range are clamped, not refused.
    void setSoundValue(int volume);
    int getEffectValue() const { return m_UserDefaultSetInfo.effectValue; }
    void setEffectValue(int volume);
    int getCardBackIndex() const { return m_UserDefaultSetInfo.cardBackIndex; }
    // Pass 0 to 5: the index is not checked here, and the reader accepts only that range when the
    // file is loaded again.
    void setCardBackIndex(int index);
    int getServerTime() const { return m_UserDefaultSetInfo.serverTime; }
    void setServerTime(int seconds);
    int GetUpdateTime() const { return m_UserDefaultSetInfo.updateTipsTime; }
    void SetUpdateTime(int seconds);
    bool isActivityInfoHasTiped() const { return m_UserDefaultSetInfo.activityInfoTiped; }
    void setActivityInfoTiped(bool tiped);
    void setReplaySceneID(int sceneId);

    // Each true answer uses one up, for good.
    bool getIsFirstLogin();
    // The count is stored, so the default of 3 covers all runs together, not each run.
    bool needShowHandHelp() { return UseUpTip(m_UserDefaultSetInfo.handTimes); }
    bool needShowTrustHelp() { return UseUpTip(m_UserDefaultSetInfo.trustTipTimes); }

    // Days left of the card backs; 0 for the standard back and for an unknown one. The setters write the file.
    int getLimitDaybyCardIndex(int index) const;
    // Item ids are 242000 plus the index, so 242002 asks for card back 2.
    int getLimitDaybyBuyItemID(int itemId) const;
    void setLimitDaybyBuyItemID(int itemId, int days);
    void setLimitDaybyResultItemID(int /*itemId*/, int /*days*/) {}
    int getLimitDayRedClassic() const { return getLimitDaybyCardIndex(kCardBackRedClassic); }
    int getLimitDayGreenAbundant() const { return getLimitDaybyCardIndex(kCardBackGreenAbundant); }
    int getLimitDayDragonDance() const { return getLimitDaybyCardIndex(kCardBackDragonDance); }
    int getLimitDayPinkBeauty() const { return getLimitDaybyCardIndex(kCardBackPinkBeauty); }
    int getLimitDayBlueFragrant() const { return getLimitDaybyCardIndex(kCardBackBlueFragrant); }
    void setLimitDayRedClassic(int days) { SetLimitDay(kCardBackRedClassic, days); }
    void setLimitDayGreenAbundant(int days) { SetLimitDay(kCardBackGreenAbundant, days); }
    void setLimitDayDragonDance(int days) { SetLimitDay(kCardBackDragonDance, days); }
    void setLimitDayPinkBeauty(int days) { SetLimitDay(kCardBackPinkBeauty, days); }
    void setLimitDayBlueFragrant(int days) { SetLimitDay(kCardBackBlueFragrant, days); }

    // Stored settings that reach the file with the next write.
    int getCardOpreationModule() const { return m_UserDefaultSetInfo.cardOpreationModule; }
    // Setting 0 makes flush(), and with it the destructor, skip the write.
    void setCardOpreationModule(std::uint8_t mode) { m_UserDefaultSetInfo.cardOpreationModule = mode; }
    bool getVibrateEnable() const { return m_UserDefaultSetInfo.vibrateEnable; }
    void setVibrateEnable(bool on) { m_UserDefaultSetInfo.vibrateEnable = on; }
    bool getLanchFromHall() const { return m_UserDefaultSetInfo.lanchFromHall; }
    void setLanchFromHall(bool fromHall) { m_UserDefaultSetInfo.lanchFromHall = fromHall; }
    // Refers to the live table, so later calls of the room setters show through it.
    const RoomTable& getRoomTable() const { return m_UserDefaultSetInfo.rooms; }
    void setSceneOnlineNum(int sceneId, int onlineNum);
    void setSceneMoneyLimit(int sceneId, int lowLimit, int upLimit);
    // Affects rooms with this scene id only; an unknown id is ignored.
    void setSceneMult(int sceneId, int mult);
    // Answers 5 for a scene that is not in the table.
    int getSceneMult(int sceneId) const;

    // From here on everything lives in memory only.
    int getCurGameSceneID() const { return m_curGameSceneID; }
    void setCurGameSceneID(int sceneId) { m_curGameSceneID = sceneId; }
    int getLeaveCurGameReason() const { return m_leaveReason; }
    // 0 is the starting value; kLeftWithTooFewBeans and kLeftWithTooManyBeans are the named
    // reasons.
    void setLeaveCurGameReaSon(int reason) { m_leaveReason = reason; }
    bool getTuoGuanState() const { return m_trusteeState; }
    void setTuoGuanState(bool trustee) { m_trusteeState = trustee; }
    bool getIsAutoLogin() const { return m_autoLogin; }
    void setIsAutoLogin(bool autoLogin) { m_autoLogin = autoLogin; }
    // Refers to the stored item, so the next setCurBuyItemInfo() changes what the caller sees.
    const BuyItemInfo& getCurBuyItemInfo() const { return m_curBuyItem; }
    void setCurBuyItemInfo(int pending, int itemId, int extra, int days) {
        // Filled by position: the order must match the fields of BuyItemInfo.
        m_curBuyItem = {pending, itemId, extra, days};
    }

    // The seat cache, by view seat. A seat outside 0 to 3 is ignored and reads as empty.
    std::uint32_t getPlayerOnlineUIN(int seat) const { return Player(seat).uin; }
    // Returns a copy in GBK, which stays valid when the seat changes.
    std::string getPlayerOnlineNickName(int seat) const { return Player(seat).nick; }
    int getPlayerOnlineGender(int seat) const { return Player(seat).gender; }
    std::int64_t getPlayerOnlineMoney(int seat) const { return Player(seat).money; }
    int getPlayerOnlineStatus(int seat) const { return Player(seat).status; }
    int getPlayerOnlineVipType(int seat) const { return Player(seat).vipType; }
    int getPlayerOnlineVipLevel(int seat) const { return Player(seat).vipLevel; }
    int getPlayerOnlinePoints(int seat) const { return Player(seat).points; }
    int getPlayerOnlineWinRate(int seat) const { return Player(seat).winRate; }
    // Changes the uin alone; the seat keeps the former player's other values until they are set or
    // reset.
    void setPlayerOnlineUIN(int seat, std::uint32_t uin);
    void setPlayerOnlineNick(int seat, std::string_view nick);  // An empty nick leaves the old one.
    void setPlayerOnlineGender(int seat, std::uint8_t gender);
    void setPlayerOnlineMoney(int seat, std::int64_t money);
    void setPlayerOnlineStatus(int seat, std::int32_t status);
    void setPlayerOnlineVipType(int seat, std::int16_t vipType);
    void setPlayerOnlineVipLevel(int seat, std::int16_t vipLevel);
    // 0 when no seat has this uin, which looks the same as a player without money.
    std::int64_t getPlayerOnlineMoneyByUin(std::uint32_t uin) const;
    // The setters by uin change each seat that holds it and do nothing when none does.
    void setPlayerOnlineMoneyByUin(std::uint32_t uin, std::int64_t money);
    void setPlayerOnlineVipTypeByUin(std::uint32_t uin, std::int16_t vipType);
    void setPlayerOnlineVipLevelByUin(std::uint32_t uin, std::int16_t vipLevel);
    void setPlayerOnlinePointsByUin(std::uint32_t uin, std::int32_t points);
    void setPlayerOnlineWinRateByUin(std::uint32_t uin, std::uint8_t winRate);
    // Clears seat 0 as well, unlike resetOtherPlayerOnlineInfo().
    void resetAllPlayerOnlineInfo() { m_players = {}; }
    void resetOtherPlayerOnlineInfo();

    // The last twenty chat lines, oldest first.
    void addChatRecord(std::string_view nick, std::string_view message);
    int getChatRecordCount() const { return static_cast<int>(m_chatRecords.size()); }
    // Index 0 is the oldest line, and an index out of range reads as empty text. Once twenty lines
    // are held, each new one moves the others down by one index.
    std::string getChatRecordMsg(int index) const { return ChatRecordAt(index).message; }
    std::string getChatRecordNick(int index) const { return ChatRecordAt(index).nick; }
    void clearChatRecord() { m_chatRecords.clear(); }
    // The picture index of an emoticon code, or -1.
    int getFaceIndex(std::string_view code) const;

    // Mission slots, as the server reports them.
    void RefreshMissionProgressData(const MissionProgress& progress, int slot);
    // Null only for a slot outside 0 to 9; a slot not yet filled gives a default record. The
    // pointer leads into the store, so a later refresh changes what it shows.
    const MissionProgress* GetOneMission(int slot) const;
    // Updates the status of the slots that match, and ignores notices for another game.
    void HadMissionCompleted(const MissionCompleteNotice& notice);
    bool TheTaskIsComplete(int missionId) const;  // Also true for a mission that no slot holds.
    // 0 both for no progress and for a mission that no slot holds.
    int GetTaskProgress(int missionId) const;

    // What the update-information file holds.
    GameProgressTask& GetGameProgressTask() { return m_progressTasks; }
    // These tables are handed out for direct change; no setter stands between, and nothing here
    // writes them to the settings file.
    TextTable& getUpdateInfo() { return m_updateInfo; }
    TextTable& getSceneTickets() { return m_sceneTickets; }
    int GetSceneTaskNum(int scene) const;
    int GetSceneTaskMissiontId(int scene, int number) const;  // The number counts from 1.
    int GetTaskConditionNum(int missionId) const;
    // Null unless the notice reports a completed mission of this game that has a task. The text
    // belongs to the store, so copy it to keep it past a change of the tasks.
    const std::string* GetMissionCompletedText(const MissionCompleteNotice& notice) const;

private:
    static constexpr int kSeats = 4;
    static constexpr int kMissionSlots = 10;
    static constexpr int kMaxChatRecords = 20;

    struct ChatRecord {
        std::string nick;
        std::string message;
    };

    // Private, so that sharedUserDefault() is the only maker.
    VADUserDefault();

    void readFaceInfo();
    void readUserDefaultInfo();
    bool writeUserDefaultInfo() const;
    // Pass a field of m_UserDefaultSetInfo: the write that follows saves that record and nothing
    // else.
    bool UseUpTip(std::int32_t& tipsLeft);
    void SetLimitDay(int index, int days);
    const PlayerOnlineInfo& Player(int seat) const;
    const ChatRecord& ChatRecordAt(int index) const;
    const MissionProgress* FindMission(int missionId) const;
    // A view of the first count tasks, without the unused rest of the array.
    std::span<const OneGameProgressTask> TasksInUse() const;
    const OneGameProgressTask* FindTask(int missionId) const;

    // Holds the first-start defaults until the constructor loads the file over them.
    UserDefaultSetInfo m_UserDefaultSetInfo;
    int m_curGameSceneID = 0;
    int m_leaveReason = 0;
    bool m_trusteeState = false;
    bool m_autoLogin = false;
    BuyItemInfo m_curBuyItem;
    // Seat 0 is the one that resetOtherPlayerOnlineInfo() spares.
    std::array<PlayerOnlineInfo, kSeats> m_players;
    std::map<std::string_view, int> m_faceIndexes;  // The keys are constants.
    // A deque, since lines leave at the front and are also read by index.
    std::deque<ChatRecord> m_chatRecords;
    std::array<MissionProgress, kMissionSlots> m_missions;
    GameProgressTask m_progressTasks;
    TextTable m_updateInfo;
    TextTable m_sceneTickets;
};
