// The instance and the stored settings. What lives only in memory is in user_default_caches.cpp.
#include "game/settings/user_default.h"

#include <algorithm>
#include <utility>

#include "game/settings/settings_file.h"

namespace {

// The answer for a scene that is not in the room table; equal to the junior room's default.
constexpr int kUnknownRoomMult = 5;

// Not a static object: the destructor writes a file, which must not happen while the process takes its statics down.
VADUserDefault* g_shared = nullptr;

// Clamps before narrowing: 300 becomes 100, where a bare cast to 8 bits would give 44.
std::uint8_t ClampVolume(int volume) {
    return static_cast<std::uint8_t>(std::clamp(volume, 0, kMaxVolume));
}

// True for 1 to 5, which also keeps the index inside limitDays.
bool IsShopCardBack(int index) {
    return index > kCardBackStandard && index < kCardBackCount;
}

// Item 242003 gives 3, and ids up to the base give the standard back. Larger ids are not capped
// here: 242009 gives 9, which IsShopCardBack then turns down.
int CardBackOfItem(int itemId) {
    return itemId > kCardBackItemBase ? itemId - kCardBackItemBase : kCardBackStandard;
}

// The member pointer picks the field to set. A scene that no room has changes nothing.
void SetInRooms(RoomTable& rooms, int sceneId, std::int32_t RoomInfo::*field, int value) {
    for (RoomInfo& room : rooms) {
        if (room.sceneID == sceneId) room.*field = value;
    }
}

}  // namespace

VADUserDefault::VADUserDefault() {
    readUserDefaultInfo();
    readFaceInfo();
}

VADUserDefault* VADUserDefault::sharedUserDefault() {
    if (!g_shared) g_shared = new VADUserDefault;
    return g_shared;
}

// The shared pointer is cleared before the destructor flushes. A later sharedUserDefault() builds
// a new instance from the file.
void VADUserDefault::purgeSharedUserDefault() {
    delete std::exchange(g_shared, nullptr);
}

// When nothing could be loaded, the defaults already in the record are written out at once.
void VADUserDefault::readUserDefaultInfo() {
    if (const auto stored = LoadSettingsFile()) {
        m_UserDefaultSetInfo = *stored;
    } else {
        writeUserDefaultInfo();
    }
}

bool VADUserDefault::writeUserDefaultInfo() const {
    return SaveSettingsFile(m_UserDefaultSetInfo);
}

// A cardOpreationModule of 0 skips this write, so changes that waited for it stay in memory only.
// The direct setters do not make this check.
void VADUserDefault::flush() {
    if (m_UserDefaultSetInfo.cardOpreationModule != 0) writeUserDefaultInfo();
}

void VADUserDefault::setSoundValue(int volume) {
    m_UserDefaultSetInfo.soundValue = ClampVolume(volume);
    writeUserDefaultInfo();
}

void VADUserDefault::setEffectValue(int volume) {
    m_UserDefaultSetInfo.effectValue = ClampVolume(volume);
    writeUserDefaultInfo();
}

void VADUserDefault::setCardBackIndex(int index) {
    m_UserDefaultSetInfo.cardBackIndex = static_cast<std::uint8_t>(index);
    writeUserDefaultInfo();
}

void VADUserDefault::setServerTime(int seconds) {
    m_UserDefaultSetInfo.serverTime = seconds;
    writeUserDefaultInfo();
}

void VADUserDefault::SetUpdateTime(int seconds) {
    m_UserDefaultSetInfo.updateTipsTime = seconds;
    writeUserDefaultInfo();
}

void VADUserDefault::setActivityInfoTiped(bool tiped) {
    m_UserDefaultSetInfo.activityInfoTiped = tiped;
    writeUserDefaultInfo();
}

void VADUserDefault::setReplaySceneID(int sceneId) {
    m_UserDefaultSetInfo.replaySceneID = sceneId;
    writeUserDefaultInfo();
}

// The exchange clears the flag and yields its old value, so only the call that finds it set writes
// the file.
bool VADUserDefault::getIsFirstLogin() {
    if (!std::exchange(m_UserDefaultSetInfo.firstLogin, false)) return false;
    writeUserDefaultInfo();
    return true;
}

// tipsLeft refers to a field of the stored record, so the lowered count is part of what is
// written. A count of 3 gives three true answers, then false without a write.
bool VADUserDefault::UseUpTip(std::int32_t& tipsLeft) {
    if (tipsLeft <= 0) return false;
    --tipsLeft;
    writeUserDefaultInfo();
    return true;
}

int VADUserDefault::getLimitDaybyCardIndex(int index) const {
    return IsShopCardBack(index) ? m_UserDefaultSetInfo.limitDays[index] : 0;
}

int VADUserDefault::getLimitDaybyBuyItemID(int itemId) const {
    return getLimitDaybyCardIndex(CardBackOfItem(itemId));
}

void VADUserDefault::setLimitDaybyBuyItemID(int itemId, int days) {
    SetLimitDay(CardBackOfItem(itemId), days);
}

// An index that is no shop card back changes no days, but the file is still written.
void VADUserDefault::SetLimitDay(int index, int days) {
    if (IsShopCardBack(index)) m_UserDefaultSetInfo.limitDays[index] = days;
    writeUserDefaultInfo();
}

// The room setters change only the record; the values reach the file with the next write.
void VADUserDefault::setSceneOnlineNum(int sceneId, int onlineNum) {
    SetInRooms(m_UserDefaultSetInfo.rooms, sceneId, &RoomInfo::onlineNum, onlineNum);
}

void VADUserDefault::setSceneMoneyLimit(int sceneId, int lowLimit, int upLimit) {
    SetInRooms(m_UserDefaultSetInfo.rooms, sceneId, &RoomInfo::lowLimit, lowLimit);
    SetInRooms(m_UserDefaultSetInfo.rooms, sceneId, &RoomInfo::upLimit, upLimit);
}

void VADUserDefault::setSceneMult(int sceneId, int mult) {
    SetInRooms(m_UserDefaultSetInfo.rooms, sceneId, &RoomInfo::mult, mult);
}

// Takes the first room with this scene id.
int VADUserDefault::getSceneMult(int sceneId) const {
    const RoomTable& rooms = getRoomTable();
    const auto room = std::ranges::find(rooms, sceneId, &RoomInfo::sceneID);
    return room == rooms.end() ? kUnknownRoomMult : room->mult;
}
