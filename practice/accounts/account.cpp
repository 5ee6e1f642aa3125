/*
 * Changes one player's account as hands are played, missions won, goods granted and beans topped
 * up, keeping beans and points from falling below zero.
 */
#include "practice/accounts/account.h"

#include "common/clock.h"

namespace practice {
namespace {

constexpr int64_t kPointsForWin = 3;
constexpr int64_t kPointsForLoss = -1;

}  // namespace

uint8_t Account::WinPercent() const {
    return wins == 0 ? 0 : static_cast<uint8_t>(100 * wins / (wins + losses));
}

int64_t Account::Progress(const Mission& mission) const {
    const auto found = missionWins.find(mission.id);
    return found == missionWins.end() ? 0 : found->second;
}

void Account::AddBeans(int64_t change) {
    beans = std::max<int64_t>(beans + change, 0);
}

void Account::RecordHand(int64_t beansWon, bool won) {
    AddBeans(beansWon);
    ++(won ? wins : losses);
    points = std::max<int64_t>(points + (won ? kPointsForWin : kPointsForLoss), 0);
}

const Mission* Account::AdvanceMission(int32_t sceneId) {
    for (const Mission& mission : kMissions) {
        // Table order decides which mission is open: in scene 1242 the first three wins go to
        // mission 1 and the fourth to mission 2.
        if (mission.sceneId != sceneId || HasDone(mission)) continue;
        ++missionWins[mission.id];
        if (!HasDone(mission)) return nullptr;
        AddBeans(mission.reward);
        return &mission;
    }
    return nullptr;
}

void Account::Grant(const Goods& goods) {
    int64_t& expiry = itemExpiry[goods.itemId];
    // The days are added to what is left of the item, or to the present when it has run out or is
    // new, as a new entry starts at 0.
    expiry = std::max(expiry, common::UnixSeconds()) + std::chrono::seconds(std::chrono::days(goods.days)).count();
    AddBeans(goods.beans);
}

bool Account::TopUp() {
    if (beans >= kRooms[0].lowerLimit) return false;
    beans = kReliefBeans;
    return true;
}

}  // namespace practice
