/*
 * Lays out the bodies that tell of one account: its profile, beans, items and missions. Each
 * function writes its fields in a fixed order, and the client finds them by position, so widths,
 * order and runs of zeros must stay as they are. The layouts differ even in the fields they share:
 * the result is 32 bits wide in some and 16 in others, and stands before the account or after it.
 */
#include "practice/proxy/player_answers.h"

#include "common/clock.h"
#include "common/gbk.h"

namespace practice::answer {
namespace {

// Most answers open with an extension block, which we leave empty.
constexpr uint8_t kNoExtension = 0;

constexpr int16_t kMissionOpen = 2;
constexpr int16_t kMissionDone = 4;

}  // namespace

Body BaseInfo(const Account& account, int16_t result) {
    constexpr uint8_t kMale = 1, kFemale = 2;
    constexpr size_t kFaceAndAgeBytes = 3;
    const std::string nickname = common::gbk::FromUtf8(account.nickname);
    Body out;
    // The length is a single byte and counts GBK bytes, not characters or UTF-8: a name of two
    // common Chinese characters gives 4, where UTF-8 would give 6.
    out.U8(kNoExtension).U32(account.uin).I32(result).U8(nickname.size()).Text(nickname);
    out.U8(account.male ? kMale : kFemale).Zeros(kFaceAndAgeBytes);
    return out;
}

Body Beans(const Account& account, int16_t result) {
    Body out;
    // The empty extension takes 16 bits here, but 8 in BaseInfo and PlayerDetail.
    out.U16(kNoExtension).U32(account.uin).I16(result).I64(account.beans);
    return out;
}

Body VipNick(const Account& account, int16_t result) {
    constexpr size_t kVipBytes = 3;  // Nobody is a VIP here.
    Body out;
    out.U16(kNoExtension).I16(result).U32(account.uin);
    out.String(account.nickname).Zeros(kVipBytes);
    return out;
}

Body PlayerDetail(const Account& account, int16_t result) {
    // The game reads only the points and the win rate.
    constexpr size_t kBytesBeforePoints = 71;
    constexpr size_t kBytesBeforeWinRate = 20;
    Body out;
    out.U8(kNoExtension).I32(result).U32(account.uin).I32(kGameId);
    out.String(account.nickname).Zeros(kBytesBeforePoints).I32(account.points);
    out.Zeros(kBytesBeforeWinRate).U8(account.WinPercent());
    return out;
}

Body OwnedItems(const Account& account, int16_t result) {
    Body out;
    // The server's time goes ahead of the list. The count is that of the pairs written below, 8
    // bytes each.
    out.U16(kNoExtension).U32(account.uin).U32(common::UnixSeconds()).I16(result).I16(account.itemExpiry.size());
    for (const auto& [item, expiry] : account.itemExpiry) out.I32(item).I32(expiry);
    return out;
}

Body MissionSession(const Account& account, int16_t result) {
    Body out;
    out.I16(result).U32(account.uin).I32(0);
    return out;
}

Body MissionStatus(const Account& account, int16_t result) {
    constexpr size_t kBytesBeforeCount = 8;
    constexpr uint16_t kCounters = 1;
    constexpr size_t kTailBytesPerMission = 34;
    // Starts with the whole session body, so a change to MissionSession moves every field here
    // too.
    Body out = MissionSession(account, result);
    out.I16(kGameId).Zeros(kBytesBeforeCount).U16(std::size(kMissions));
    for (const Mission& mission : kMissions) {
        out.I16(mission.id).I16(0).I16(account.HasDone(mission) ? kMissionDone : kMissionOpen);
        // One counter follows, as kCounters says, which brings a mission's entry to 2 + 2 + 2 + 2
        // + 8 = 16 bytes.
        out.U16(kCounters).I64(account.Progress(mission));
    }
    // The tails come together after the last entry, 34 bytes for each mission, and not between the
    // entries.
    out.Zeros(kTailBytesPerMission * std::size(kMissions));
    return out;
}

Body MissionComplete(const Account& account, const Mission& mission) {
    constexpr uint8_t kNoAchievement = 0;
    Body out;
    // The state is written as done without asking the account, so this is to be sent only once the
    // mission is complete.
    out.U32(account.uin).I16(kGameId).I16(mission.id).U8(kNoAchievement).U32(common::UnixSeconds()).I16(kMissionDone);
    return out;
}

}  // namespace practice::answer
