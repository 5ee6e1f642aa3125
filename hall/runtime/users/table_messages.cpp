// The user manager's handling of the table server's SDK messages.
#include <algorithm>

#include "hall/runtime/modules/sdk_messages.h"
#include "hall/runtime/users/user_manager.h"

namespace LxGame {
namespace {

constexpr int32_t kTrusteeOn = 1;

// Bounds a count from the message before it is used on arrays of kSdkMaxChairs. Clamping comes
// before the cast because -1 would otherwise turn into a huge size; here it becomes 0.
size_t ChairCount(int announced) {
    return static_cast<size_t>(std::clamp<int>(announced, 0, kSdkMaxChairs));
}

}  // namespace

void CUserManager::OnGameSDKEvent(MsgBytes message) {
    const auto id = SdkMessageId<UserMessage>(message);
    if (!id) return;
    switch (*id) {
        case UserMessage::Team: return OnTeam(message);
        case UserMessage::ReplayUsers: return OnReplayUsers(message);
        case UserMessage::Trustee: return OnTrustee(message);
        case UserMessage::Ready: return OnReady(message);
        case UserMessage::Exit: return OnExit(message);
        case UserMessage::StatusChange: return OnStatusChange(message);
        default: return;
    }
}

void CUserManager::OnTeam(MsgBytes message) {
    const auto team = common::ReadRecord<TeamMessage>(message);
    // A team message for an empty chair is dropped.
    if (IUser* player = team ? GetPlayerByChair(team->chair) : nullptr) player->SetTeam(enmPlayerTeam{team->team});
}

// On rejoining a running game: the players who have left it, but whose chairs still play.
void CUserManager::OnReplayUsers(MsgBytes message) {
    // Read with padding, so a message shorter than the full record is still processed rather than
    // refused.
    const auto users = ReadPaddedRecord<ReplayUsersMessage>(message);
    for (size_t i = 0; i < ChairCount(users.count); ++i) {
        GAME_PLAYER_INFO info;
        info.uin = users.uins[i];
        info.playerId = users.playerIds[i];
        info.seatId = users.chairs[i];
        info.status = USER_STATUS::Left;
        UserPtr user = CreateUser(info);
        // One user that cannot be created does not stop the rest of the list.
        if (!user) continue;
        // Must follow CreateUser, whose Initialize overwrites the whole record, nickname included.
        user->SetNickName(users.nickNames[i]);
        AssignViewSeat(*user);
        StorePlayer(std::move(user));
    }
}

void CUserManager::OnTrustee(MsgBytes message) {
    const auto trustee = common::ReadRecord<TrusteeMessage>(message);
    if (!trustee) return;
    if (IUser* player = GetPlayerByChair(trustee->chair, true)) player->SetTrusteeStatue(trustee->status);
    // Listeners are told of the chair's new status even when no player was found to store it on.
    FireEvent(&IUserManagerTrusteeEvent::OnChangeTrustee, trustee->chair, trustee->status);
}

void CUserManager::OnReady(MsgBytes message) {
    const auto ready = common::ReadRecord<ChairMessage>(message);
    IUser* player = ready ? GetPlayerByChair(ready->chair) : nullptr;
    if (player && player->IsPlayer()) MarkReady(*player);
}

void CUserManager::OnExit(MsgBytes message) {
    const auto exit = common::ReadRecord<SdkValueMessage>(message);
    if (!exit) return;
    const auto uin = static_cast<uint32_t>(exit->value);
    // This only announces the exit; the user object stays, whereas HandleExit also removes it.
    if (GetUserByUin(uin)) AnnounceExit(uin);
}

void CUserManager::OnStatusChange(MsgBytes message) {
    const auto change = common::ReadRecord<StatusChangeMessage>(message);
    if (!change) return;
    // The announced count is clamped before the span is cut, since `first` requires a count within
    // the array. Chairs without a player are skipped.
    for (int8_t chair : std::span(change->standerByChairs).first(ChairCount(change->standerByCount))) {
        if (const IUser* player = GetPlayerByChair(chair)) ChangePlayer2Standerby(*player);
    }
    for (int8_t chair : std::span(change->seatedChairs).first(ChairCount(change->seatedCount))) {
        // Each chair is looked up again here, after the changes to stander-by above.
        if (IUser* player = GetPlayerByChair(chair)) player->SetState(USER_STATUS::Seated);
    }
}

void CUserManager::OnProcessBaseInfo(MsgBytes message) {
    const auto info = common::ReadRecord<SdkBaseInfoMessage>(message);
    if (!info) return;
    m_roomType = info->roomType;
    UpdateViewSeatByMaxPlayer(info->maxPlayers);
    m_minPlayers = info->minPlayers;
    m_upperLimit = info->upperLimit;
    m_lowerLimit = info->lowerLimit;
    m_ticket = info->ticket;

    // With maxPlayers 3 this visits chairs 0 to 2. The flags only switch states on: a zero does
    // not bring a player back online or end a trusteeship.
    for (uint8_t chair = 0; chair < ChairCount(info->maxPlayers); ++chair) {
        if (IUser* player = GetPlayerByChair(chair); player && info->offline[chair]) MarkOffline(*player);
        // The player is fetched afresh, so this step does not depend on a pointer obtained before
        // MarkOffline.
        if (IUser* player = GetPlayerByChair(chair); player && info->trustee[chair]) {
            player->SetTrusteeStatue(kTrusteeOn);
            FireEvent(&IUserManagerTrusteeEvent::OnChangeTrustee, static_cast<int8_t>(chair), kTrusteeOn);
        }
    }
}

}  // namespace LxGame
