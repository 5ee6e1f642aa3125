/*
 * Turns the hall's answers about players and missions into entries in the shared settings, and
 * then tells the screens. StoreQueryAnswer lets the kind of answer pick one of the Store
 * overloads. Beans of the local player and mission changes go straight to the UI, while points and
 * win rate are announced by a notification. Nothing is kept here: the settings hold all the state,
 * including the seat accounts by which a player is recognised.
 */
#include "game/hub/lobby/player_details.h"

#include <algorithm>
#include <array>
#include <variant>

#include "game/hub/screens/notifications.h"
#include "game/hub/screens/ui_ctrl.h"
#include "game/settings/user_default.h"
#include "platform/engine/core/notification_center.h"
#include "platform/engine/core/values.h"

namespace lobby {
namespace {

using KT4PDDZ_NAMESPACE::kAllSeats;

constexpr int64_t kOwnedCardBackBase = 532421000;  // plus a card back's index gives its id among the owned items
constexpr int64_t kSecondsPerDay = 86400;
constexpr const char* kMissionCompleteText = "恭喜您,任务完成!已经奖励您了一些豆子哦!";

VADUserDefault& Settings() {
    return *VADUserDefault::sharedUserDefault();
}

// By card-back index. A day that has begun counts in full.
std::array<int, kCardBackCount> DaysLeft(const LxGame::tagBackgroundDetail& owned) {
    std::array<int, kCardBackCount> days{};
    for (const LxGame::BackgroundItem& item : owned.items) {
        const int64_t index = item.id - kOwnedCardBackBase;
        // Worked out in 64 bits, so an item that has run out gives a negative number and is
        // dropped below.
        const int64_t seconds = int64_t{item.validTime} - owned.serverTime;
        // The index comes from the hall's item id and is used on a fixed array, so ids outside the
        // range of card backs must be skipped first. The standard back has no term and is left out
        // too.
        if (index <= kCardBackStandard || index >= kCardBackCount || seconds <= 0) continue;
        // Rounds up: 86400 seconds are one day, 86401 are two. Several items for the same back add
        // up.
        days[index] += static_cast<int>((seconds + kSecondsPerDay - 1) / kSecondsPerDay);
    }
    return days;
}

void Store(uint32_t uin, int64_t beans) {
    Settings().setPlayerOnlineMoneyByUin(uin, beans);
    if (uin == LocalUin()) UI().UpdateJoyalBean(beans);
}

void Store(uint32_t uin, const LxGame::tagVipNick& vip) {
    Settings().setPlayerOnlineVipTypeByUin(uin, vip.vipType);
    Settings().setPlayerOnlineVipLevelByUin(uin, vip.vipLevel);
}

void Store(uint32_t /*uin*/, const LxGame::tagBackgroundDetail& owned) {
    const std::array<int, kCardBackCount> days = DaysLeft(owned);
    for (int index = kCardBackStandard + 1; index < kCardBackCount; ++index) {
        // A chosen card back with no days left falls back to the standard one.
        if (days[index] == 0 && index == Settings().getCardBackIndex()) Settings().setCardBackIndex(kCardBackStandard);
        // Written for every back but the standard one, with 0 for those not in the answer. The
        // hall's figures thus replace days that were booked locally after a purchase.
        Settings().setLimitDaybyBuyItemID(kCardBackItemBase + index, days[index]);
    }
    // An answer without items still clears the days, but leaves the stored server time as it was.
    if (!owned.items.empty()) Settings().setServerTime(owned.serverTime);
}

void Store(uint32_t uin, const LxGame::tagPlayerAppDetail& detail) {
    Settings().setPlayerOnlinePointsByUin(uin, detail.points);
    Settings().setPlayerOnlineWinRateByUin(uin, detail.winRate);

    const engine::Ref<engine::Dictionary> payload = new engine::Dictionary;
    const auto seat = std::ranges::find(kAllSeats, uin, [](int view) { return Settings().getPlayerOnlineUIN(view); });
    // The player may have no seat at the table. The notification then goes out without the seat
    // key, so its receivers must allow for that.
    if (seat != kAllSeats.end()) payload->SetInteger(kPlayerDetailSeatKey, *seat);
    engine::NotificationCenter::Shared().Post(kPlayerDetailNotification, payload);
}

}  // namespace

uint32_t LocalUin() {
    return Settings().getPlayerOnlineUIN(KT4PDDZ_NAMESPACE::kLocalView);
}

void StoreQueryAnswer(uint32_t uin, const LxGame::UserQueryAnswer& answer) {
    // Each kind of answer needs a Store overload that accepts it; a new kind without one does not
    // compile.
    std::visit([uin](const auto& value) { Store(uin, value); }, answer);
}

void StoreMissionStatus(const LxGame::_CRspFetchMissionStatus& answer) {
    int slot = 0;
    for (const LxGame::MissionStatus& mission : answer.missions) {
        const MissionProgress progress{.tag = static_cast<uint16_t>(mission.type),
                                       .uin = answer.uin,
                                       .missionId = mission.missionId,
                                       .status = mission.status,
                                       .progress = mission.counters.front()};
        // The slot is the mission's position in the answer, so the order in which the hall lists
        // missions decides where each is stored.
        Settings().RefreshMissionProgressData(progress, slot++);
    }
    UI().UpdateMissionStatus();
}

void AnnounceMissionComplete(const LxGame::_CNotifyMissionComplete& notice) {
    const MissionCompleteNotice done{notice.uin, notice.gameId, notice.missionId, notice.status};
    // Recorded before the screens are told to update.
    Settings().HadMissionCompleted(done);
    UI().UpdateMissionStatus();
    const std::string* text = Settings().GetMissionCompletedText(done);
    // The stock text stands in when the settings have none for this mission.
    UI().ShowMessageBox(kBoxMissionComplete, text ? *text : kMissionCompleteText, MessageType::Ok);
}

}  // namespace lobby
