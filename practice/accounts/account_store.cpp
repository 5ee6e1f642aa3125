/*
 * Holds the accounts in memory and keeps people's on disk, one text file to an account. The
 * constructor puts the robots in, and Get adds a person on first use: it sets defaults, then lets
 * ApplyLine overwrite them with what the file holds. Save turns the account back into lines with
 * TextOf, in the form that ApplyLine reads. Changes made through the reference from Get reach the
 * disk when Save is called, not before.
 */
#include "practice/accounts/account_store.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "common/atomic_file.h"

namespace practice {
namespace {

// A row of the robot table. The sceneId says which room the robot plays in and does not go into
// its account.
struct Robot {
    uint32_t uin;
    int32_t sceneId;
    const char* nickname;
    bool male;
    int64_t beans;
    int64_t wins;
    int64_t losses;
};

// Each uin must be unique, as it is the key in the store, and must lie in IsRobot's range, or Save
// would write the robot to a file.
constexpr Robot kRobots[] = {
    {kFirstRobot + 101, 1242, "小桥流水", false, 12'480, 41, 52},
    {kFirstRobot + 126, 1242, "阿福", true, 8'350, 18, 27},
    {kFirstRobot + 153, 1242, "糖葫芦", false, 15'920, 66, 61},
    {kFirstRobot + 178, 1242, "隔壁老周", true, 21'060, 103, 98},
    {kFirstRobot + 190, 1242, "山间清风", true, 9'740, 29, 35},
    {kFirstRobot + 204, 2242, "江南烟雨", false, 64'300, 312, 288},
    {kFirstRobot + 237, 2242, "顺子大叔", true, 48'150, 240, 251},
    {kFirstRobot + 259, 2242, "一盏清茶", false, 92'700, 405, 349},
    {kFirstRobot + 271, 2242, "大漠孤烟", true, 37'880, 176, 190},
    {kFirstRobot + 296, 2242, "桂花糕", false, 118'420, 520, 463},
    {kFirstRobot + 308, 3242, "稳如泰山", true, 860'500, 2104, 1490},
    {kFirstRobot + 333, 3242, "明月当空", false, 412'900, 1377, 1102},
    {kFirstRobot + 365, 3242, "竹林听雨", false, 295'640, 958, 840},
    {kFirstRobot + 382, 3242, "常胜老爷", true, 1'530'200, 3320, 2175},
    {kFirstRobot + 399, 3242, "北岭飞雪", true, 538'770, 1611, 1296},
};

Account AccountOfRobot(const Robot& robot) {
    // The values follow the order of Account's members. Points are not in the table but made from
    // the wins: 41 wins give 82 points.
    return {robot.uin, robot.nickname, robot.male, robot.beans, 2 * robot.wins, robot.wins, robot.losses, {}, {}};
}

// A line of the file is a name and a number, or a name, a key and a number.
constexpr std::pair<const char*, int64_t Account::*> kNumbers[] = {
    {"beans", &Account::beans}, {"points", &Account::points}, {"wins", &Account::wins}, {"losses", &Account::losses}};
constexpr std::pair<const char*, std::map<int64_t, int64_t> Account::*> kTables[] = {{"mission", &Account::missionWins},
                                                                                     {"item", &Account::itemExpiry}};

// Far above any real value, and far below what would overflow.
constexpr int64_t kLargestNumber = 1'000'000'000'000;

// Fails on text that is no number, on a negative number and on one above the limit; the caller
// must not use the number then.
bool ReadNumber(std::istream& in, int64_t& number) {
    return in >> number && number >= 0 && number <= kLargestNumber;
}

// A line that makes no sense changes nothing.
void ApplyLine(const std::string& line, Account& account) {
    std::istringstream in(line);
    std::string name;
    int64_t first = 0;
    int64_t second = 0;
    if (!(in >> name) || !ReadNumber(in, first)) return;
    for (const auto& [known, number] : kNumbers) {
        if (name == known) account.*number = first;
    }
    for (const auto& [known, table] : kTables) {
        // Here first is the key and second the value: "mission 1 2" sets missionWins[1] to 2,
        // while "mission 1" alone fails to read and leaves the table as it was.
        if (name == known && ReadNumber(in, second)) (account.*table)[first] = second;
    }
}

std::string TextOf(const Account& account) {
    std::ostringstream out;
    // The nickname and the male field are not written, since Get makes them from the uin again on
    // loading.
    for (const auto& [name, number] : kNumbers) out << name << ' ' << account.*number << '\n';
    for (const auto& [name, table] : kTables) {
        for (const auto& [key, value] : account.*table) out << name << ' ' << key << ' ' << value << '\n';
    }
    return out.str();
}

}  // namespace

AccountStore::AccountStore(std::string directory) : m_directory(std::move(directory)) {
    for (const Robot& robot : kRobots) m_accounts[robot.uin] = AccountOfRobot(robot);
}

Account& AccountStore::Get(uint32_t uin) {
    // A map leaves its entries in place when others are added, so references handed out earlier
    // stay good.
    const auto [entry, isNew] = m_accounts.try_emplace(uin);
    Account& account = entry->second;
    if (!isNew) return account;

    account.uin = uin;
    account.nickname = "玩家" + std::to_string(uin);
    account.male = uin % 2 == 1;
    const std::string path = PathOf(uin);
    common::ReadFailure failure = common::ReadFailure::Missing;
    // A missing file means a new player, who keeps the defaults; that case is not reported.
    if (const std::optional<common::Bytes> file = common::ReadWholeFile(path, &failure)) {
        std::istringstream lines{std::string(common::AsText(*file))};
        for (std::string line; std::getline(lines, line);) ApplyLine(line, account);
    } else if (failure == common::ReadFailure::Unreadable) {
        // Another user's file, or one that cannot be opened: what it holds is not ours to replace.
        m_unreadable.insert(uin);
        std::fprintf(stderr, "kestr-practice: cannot read %s (%s); the account is kept in memory for this run\n",
                     path.c_str(), common::UnreadReason(errno).c_str());
    }
    return account;
}

void AccountStore::Save(const Account& account) const {
    if (IsRobot(account.uin)) return;
    const std::string path = PathOf(account.uin);
    if (m_unreadable.contains(account.uin)) {
        std::fprintf(stderr, "kestr-practice: not saving %s, which could not be read\n", path.c_str());
        return;
    }
    std::error_code ignored;  // The write then fails too.
    std::filesystem::create_directories(m_directory, ignored);
    if (!common::WriteFileAtomically(path, common::AsBytes(TextOf(account)))) {
        std::fprintf(stderr, "kestr-practice: cannot save %s\n", path.c_str());
    }
}

std::vector<uint32_t> AccountStore::RobotsOf(const Room& room) {
    std::vector<uint32_t> uins;
    for (const Robot& robot : kRobots) {
        if (robot.sceneId == room.sceneId) uins.push_back(robot.uin);
    }
    return uins;
}

std::string AccountStore::PathOf(uint32_t uin) const {
    return m_directory + "/" + std::to_string(uin) + ".txt";
}

}  // namespace practice
