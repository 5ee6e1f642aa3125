// What the servers know of one player, and the rules by which it changes.
#pragma once

#include <map>
#include <string>

#include "practice/catalog.h"

namespace practice {

// Nobody can log in under a robot's number.
inline constexpr uint32_t kFirstRobot = 880'008'000;
constexpr bool IsRobot(uint32_t uin) {
    return uin >= kFirstRobot && uin < kFirstRobot + 1000;
}

struct Account {
    uint32_t uin = 0;
    std::string nickname;  // UTF-8
    bool male = true;

    int64_t beans = kStartingBeans;
    int64_t points = 0;
    int64_t wins = 0;
    int64_t losses = 0;
    std::map<int64_t, int64_t> missionWins;  // By mission id.
    std::map<int64_t, int64_t> itemExpiry;   // Unix seconds, by item id.

    uint8_t WinPercent() const;
    int64_t Progress(const Mission& mission) const;
    bool HasDone(const Mission& mission) const { return Progress(mission) >= mission.wins; }

    // Nobody owes: a loss takes at most what is there.
    void AddBeans(int64_t change);
    void RecordHand(int64_t beansWon, bool won);
    // Counts a win towards the room's open mission. Answers the mission if that completed it; its reward is then paid.
    const Mission* AdvanceMission(int32_t sceneId);
    void Grant(const Goods& goods);
    // False when there was no need.
    bool TopUp();
};

}  // namespace practice
