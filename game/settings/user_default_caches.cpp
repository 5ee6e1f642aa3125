// What the store keeps only in memory: the seats, the chat, the missions and the progress tasks.
#include <algorithm>

#include "game/settings/emoticons.h"
#include "game/settings/user_default.h"

namespace {

// Null outside the container.
template <class Container>
auto* At(Container& items, int index) {
    // std::ssize keeps the comparison signed, so a negative index is not turned into a huge
    // unsigned one. With a const container the result points to const.
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

// Field is deduced from the member pointer and from the value, so both must have exactly the same
// type; an int passed for a 16-bit field would not compile. Unused seats have uin 0, so a uin of 0
// matches them too.
template <class Field>
void SetByUin(std::span<PlayerOnlineInfo> players, std::uint32_t uin, Field PlayerOnlineInfo::*field, Field value) {
    for (PlayerOnlineInfo& player : players) {
        if (player.uin == uin) player.*field = value;
    }
}

}  // namespace

// Lets the getters read any seat without a check of their own: a bad seat gives one shared record
// with default values.
const PlayerOnlineInfo& VADUserDefault::Player(int seat) const {
    static const auto& kNobody = *new PlayerOnlineInfo;  // never destroyed: exit() may run on another thread
    const PlayerOnlineInfo* player = At(m_players, seat);
    return player ? *player : kNobody;
}

// The seat is tested first, so the nick is assigned only through a valid pointer.
void VADUserDefault::setPlayerOnlineNick(int seat, std::string_view nick) {
    if (auto* player = At(m_players, seat); player && !nick.empty()) player->nick = nick;
}

void VADUserDefault::setPlayerOnlineUIN(int seat, std::uint32_t uin) {
    if (auto* player = At(m_players, seat)) player->uin = uin;
}

void VADUserDefault::setPlayerOnlineGender(int seat, std::uint8_t gender) {
    if (auto* player = At(m_players, seat)) player->gender = gender;
}

void VADUserDefault::setPlayerOnlineMoney(int seat, std::int64_t money) {
    if (auto* player = At(m_players, seat)) player->money = money;
}

void VADUserDefault::setPlayerOnlineStatus(int seat, std::int32_t status) {
    if (auto* player = At(m_players, seat)) player->status = status;
}

void VADUserDefault::setPlayerOnlineVipType(int seat, std::int16_t vipType) {
    if (auto* player = At(m_players, seat)) player->vipType = vipType;
}

void VADUserDefault::setPlayerOnlineVipLevel(int seat, std::int16_t vipLevel) {
    if (auto* player = At(m_players, seat)) player->vipLevel = vipLevel;
}

// If two seats hold the uin, both get the new amount.
void VADUserDefault::setPlayerOnlineMoneyByUin(std::uint32_t uin, std::int64_t money) {
    SetByUin(m_players, uin, &PlayerOnlineInfo::money, money);
}

void VADUserDefault::setPlayerOnlineVipTypeByUin(std::uint32_t uin, std::int16_t vipType) {
    SetByUin(m_players, uin, &PlayerOnlineInfo::vipType, vipType);
}

void VADUserDefault::setPlayerOnlineVipLevelByUin(std::uint32_t uin, std::int16_t vipLevel) {
    SetByUin(m_players, uin, &PlayerOnlineInfo::vipLevel, vipLevel);
}

void VADUserDefault::setPlayerOnlinePointsByUin(std::uint32_t uin, std::int32_t points) {
    SetByUin(m_players, uin, &PlayerOnlineInfo::points, points);
}

void VADUserDefault::setPlayerOnlineWinRateByUin(std::uint32_t uin, std::uint8_t winRate) {
    SetByUin(m_players, uin, &PlayerOnlineInfo::winRate, winRate);
}

// Searches from the last seat back: if seats 1 and 3 hold the same uin, seat 3 answers.
std::int64_t VADUserDefault::getPlayerOnlineMoneyByUin(std::uint32_t uin) const {
    const auto last = std::ranges::find(m_players.rbegin(), m_players.rend(), uin, &PlayerOnlineInfo::uin);
    return last == m_players.rend() ? 0 : last->money;
}

void VADUserDefault::resetOtherPlayerOnlineInfo() {
    // Starts at seat 1, so seat 0 keeps its data.
    std::fill(m_players.begin() + 1, m_players.end(), PlayerOnlineInfo{});
}

void VADUserDefault::addChatRecord(std::string_view nick, std::string_view message) {
    // Both texts are copied, so the caller's views need not outlive the call.
    m_chatRecords.push_back({std::string(nick), std::string(message)});
    // One line is added per call, so dropping one is enough to hold the limit: the 21st pushes out
    // the first.
    if (getChatRecordCount() > kMaxChatRecords) m_chatRecords.pop_front();
}

// Gives a shared empty record for a bad index, so the message and nick getters need no check.
const VADUserDefault::ChatRecord& VADUserDefault::ChatRecordAt(int index) const {
    static const auto& kNone = *new ChatRecord;  // never destroyed: exit() may run on another thread
    const ChatRecord* record = At(m_chatRecords, index);
    return record ? *record : kNone;
}

void VADUserDefault::readFaceInfo() {
    int index = 0;
    // A code's index is its place in kEmoticonCodes, so the order there matters. Should a code
    // occur twice, emplace keeps the earlier index while the counter still moves on.
    for (const std::string_view code : kEmoticonCodes) m_faceIndexes.emplace(code, index++);
}

// The codes are ASCII, so they read the same in UTF-8 and in GBK.
int VADUserDefault::getFaceIndex(std::string_view code) const {
    const auto found = m_faceIndexes.find(code);
    return found == m_faceIndexes.end() ? -1 : found->second;
}

// Replaces the whole slot, including its uin and mission id; a slot outside 0 to 9 is ignored.
void VADUserDefault::RefreshMissionProgressData(const MissionProgress& progress, int slot) {
    if (auto* mission = At(m_missions, slot)) *mission = progress;
}

const MissionProgress* VADUserDefault::GetOneMission(int slot) const {
    return At(m_missions, slot);
}

void VADUserDefault::HadMissionCompleted(const MissionCompleteNotice& notice) {
    // Mission ids are matched within this game only.
    if (notice.gameId != kGameId) return;
    for (MissionProgress& mission : m_missions) {
        // The uin must match as well as the mission. Only the status changes; the recorded
        // progress stays until the next refresh.
        if (mission.uin == notice.uin && mission.missionId == notice.missionId) mission.status = notice.status;
    }
}

// Returns the first slot with this id, whatever its uin. Unfilled slots have mission id 0, so
// looking for 0 finds one of them instead of null.
const MissionProgress* VADUserDefault::FindMission(int missionId) const {
    const auto found = std::ranges::find(m_missions, missionId, &MissionProgress::missionId);
    return found == m_missions.end() ? nullptr : &*found;
}

bool VADUserDefault::TheTaskIsComplete(int missionId) const {
    const MissionProgress* mission = FindMission(missionId);
    // The null test comes first; it gives the true answer for an unknown mission and guards the
    // access after it.
    return !mission || mission->status == kMissionComplete;
}

int VADUserDefault::GetTaskProgress(int missionId) const {
    const MissionProgress* mission = FindMission(missionId);
    return mission ? static_cast<std::int32_t>(mission->progress) : 0;
}

std::span<const OneGameProgressTask> VADUserDefault::TasksInUse() const {
    // The count must lie between 0 and kCapacity, because first() does not allow more than the
    // span holds. Whoever fills the tasks through GetGameProgressTask() has to keep to that.
    return std::span(m_progressTasks.tasks).first(m_progressTasks.count);
}

// The first task in use with this mission id; the pointer leads into m_progressTasks.
const OneGameProgressTask* VADUserDefault::FindTask(int missionId) const {
    const auto tasks = TasksInUse();
    const auto found = std::ranges::find(tasks, missionId, &OneGameProgressTask::missionId);
    return found == tasks.end() ? nullptr : &*found;
}

// Gives the highest number that GetSceneTaskMissiontId() can answer for the same scene.
int VADUserDefault::GetSceneTaskNum(int scene) const {
    return static_cast<int>(std::ranges::count(TasksInUse(), scene, &OneGameProgressTask::scene));
}

int VADUserDefault::GetSceneTaskMissiontId(int scene, int number) const {
    int seen = 0;
    for (const OneGameProgressTask& task : TasksInUse()) {
        // The counter moves only when the scene matches. With tasks for scenes 7, 8 and 7, number
        // 2 of scene 7 is the third task.
        if (task.scene == scene && ++seen == number) return task.missionId;
    }
    // Reached for a number below 1 or above the scene's task count.
    return 0;
}

int VADUserDefault::GetTaskConditionNum(int missionId) const {
    const OneGameProgressTask* task = FindTask(missionId);
    return task ? task->condition : 0;
}

const std::string* VADUserDefault::GetMissionCompletedText(const MissionCompleteNotice& notice) const {
    // Leaves before the search when the notice is for another game or reports a status other than
    // complete.
    if (notice.gameId != kGameId || notice.status != kMissionComplete) return nullptr;
    const OneGameProgressTask* task = FindTask(notice.missionId);
    return task ? &task->winText : nullptr;
}
