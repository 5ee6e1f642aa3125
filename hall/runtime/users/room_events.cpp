// The user manager's handling of the hall's command records. A record too short for its fields is ignored.
#include "hall/runtime/modules/sdk_messages.h"
#include "hall/runtime/users/custom_face.h"
#include "hall/runtime/users/user_manager.h"

namespace LxGame {
namespace {

constexpr int16_t kReasonKickedByUser = 1010;

// For handlers that need the whole fixed-size command; those that take only the payload go through
// CommandData instead.
std::optional<tagCmdMessageToGame> ReadFullCommand(MsgBytes record) {
    return common::ReadRecord<tagCmdMessageToGame>(record);
}

// A text behind its 16-bit length, cut to the field.
size_t ReadCountedText(common::ByteReader& reader, std::span<char> field) {
    // The result is the length before cutting, which lets the caller tell an empty text from a
    // filled one. The copy adds no terminator.
    const std::string_view text = common::AsText(reader.Take(reader.U16()));
    text.copy(field.data(), field.size());
    return text.size();
}

}  // namespace

void CUserManager::OnLocalPlayerInfo(MsgBytes record) {
    const auto local = common::ReadRecord<LOCAL_PLAYER_INFO>(CommandData(record));
    if (!local) return;
    m_local = *local;
    // Sent after the store, so a listener that asks for the local user already gets the new
    // record.
    FireEvent(&IUserManagerLocalUserInfoEvent::OnLocalUserInfo, local->uin);
}

void CUserManager::OnPlayerEnter(MsgBytes record) {
    const auto info = common::ReadRecord<GAME_PLAYER_INFO>(CommandData(record));
    UserPtr user = info ? CreateUser(*info) : nullptr;
    if (!user) return;
    // Done before the user is stored, so the view seat is set by the time listeners hear of the
    // entry.
    AssignViewSeat(*user);

    if (info->status == USER_STATUS::LookingOn) {
        AddWatcher(std::move(user));
    } else if (GetPlayerByChair(info->seatId)) {
        // The chair is taken: the new user is released on return, with no event and no request for
        // a face.
        return;
    } else {
        AddSeatedUser(std::move(user));
    }
    // Uses the record's uin because `user` has been moved from by now.
    RequestCustomFace(info->uin);
}

void CUserManager::AddWatcher(UserPtr user) {
    // Read before the move, which leaves `user` null; the event still needs it.
    const uint32_t uin = user->GetUin();
    if (FindWatcher(uin, false)) return;
    m_watchers.push_back(std::move(user));
    FireEvent(&IUserManagerEvent::OnUserEnter, uin, false);
}

void CUserManager::AddSeatedUser(UserPtr user) {
    const uint32_t uin = user->GetUin();
    // Whoever sits down while a game is running becomes a stander-by, and the event says so with
    // false.
    const bool isPlayer = !IsGameRunning();
    if (isPlayer) {
        StorePlayer(std::move(user));
    } else {
        user->SetStanderBy(true);
        // A second entry with the same uin replaces the earlier stander-by and releases that
        // object.
        m_standersBy[uin] = std::move(user);
    }
    FireEvent(&IUserManagerEvent::OnUserEnter, uin, isPlayer);
}

void CUserManager::OnPlayerExit(MsgBytes record) {
    const auto kick = common::ReadRecord<KickData>(CommandData(record));
    // The kick data must be complete, but the command around it may be shorter than its full size,
    // hence the padded read for the uin.
    if (kick) HandleExit(ReadPaddedRecord<tagCmdMessageToGame>(record).value, *kick);
}

void CUserManager::HandleExit(uint32_t uin, KickData kick) {
    // The local user's exit is announced even when no lookup finds them.
    if (uin == m_local.uin || GetUserByUin(uin)) AnnounceExit(uin);

    // Stander-bys are searched first, then players, then watchers. Only a watcher has the state
    // set before the event.
    IUser* user = GetStanderbyByUin(uin);
    if (!user) user = GetPlayerByUin(uin, true);
    if (!user) {
        user = FindWatcher(uin, true);
        if (user) user->SetState(USER_STATUS::LookingOn);
    }
    if (user) FireEvent(&ILobbyExitEvent::OnLobbyExit, user, kick.kickerUin, kick.victimUin);
    // Comes last because the exit event hands out the user object itself; `user` must not be used
    // after this.
    RemoveUser(uin);
}

void CUserManager::OnPlayerBeKickByServer(MsgBytes record) {
    const auto command = ReadFullCommand(record);
    const IUser* user = command ? GetUserByUin(command->value, true) : nullptr;
    if (!user) return;
    const uint32_t uin = command->value;
    // Fired before HandleExit, which removes the user that IsVip is read from.
    FireEvent(&IUserManagerBeKickedEvent::OnBeKicked, command->DataAs<int16_t>(), uin == m_local.uin, user->IsVip());
    HandleExit(uin, {});
}

void CUserManager::OnPlayerBekickByUser(MsgBytes record) {
    const auto command = ReadFullCommand(record);
    const IUser* user = command ? GetUserByUin(command->value) : nullptr;
    if (!user) return;
    const uint32_t uin = command->value;
    // A missing or zero payload means the user leaves without a kick event; the exit below happens
    // either way.
    if (command->dataLength > 0 && command->DataAs<uint32_t>() != 0) {
        FireEvent(&IUserManagerBeKickedEvent::OnBeKicked, kReasonKickedByUser, uin == m_local.uin, user->IsVip());
    }
    HandleExit(uin, {});
}

void CUserManager::OnPlayerOffline(MsgBytes record) {
    const auto command = ReadFullCommand(record);
    if (IUser* player = command ? GetPlayerByUin(command->value) : nullptr) MarkOffline(*player);
}

void CUserManager::OnPlayerRePlay(MsgBytes record) {
    const auto command = ReadFullCommand(record);
    IUser* player = command ? GetPlayerByUin(command->value) : nullptr;
    if (!player) return;
    player->SetState(USER_STATUS::Playing);
    FireEvent(&IUserManagerEvent::OnPlayerReplay, command->value);
}

void CUserManager::OnPlayerReady(MsgBytes record) {
    const auto command = ReadFullCommand(record);
    IUser* player = command ? GetPlayerByUin(command->value) : nullptr;
    // A repeated ready message is ignored, and a player in a running game does not fall back to
    // Ready.
    if (!player || player->GetState() == USER_STATUS::Ready || player->GetState() == USER_STATUS::Playing) return;
    MarkReady(*player);
}

void CUserManager::OnUpdateScore(MsgBytes record) {
    const auto command = ReadFullCommand(record);
    if (!command) return;
    auto info = command->DataAs<GAME_PLAYER_INFO>();
    IUser* user = GetUserByUin(info.uin);
    if (!user) return;
    // Initialize replaces the whole stored record, so the current state is put into the new one
    // first; otherwise a score update would also change the status.
    info.status = user->GetState();
    user->Initialize(info);
    FireEvent(&IUserManagerEvent::OnUpdateUserInfo, info.uin);
}

void CUserManager::OnUpdateRelation(MsgBytes record) {
    const auto command = ReadFullCommand(record);
    if (!command) return;
    if (IUser* user = GetUserByUin(command->value)) user->SetIdentity(command->DataAs<uint32_t>());
    // Sent even when no user has this uin, unlike the score update above.
    FireEvent(&IUserManagerEvent::OnUpdateUserInfo, command->value);
}

void CUserManager::OnFamilyProtocolMessage(MsgBytes record) {
    common::ByteReader reader(CommandData(record), common::ByteOrder::Little);
    const uint32_t uin = reader.U32();
    PLAYER_FAMILY_INFO family{.valid = 1};
    const size_t nameLength = ReadCountedText(reader, family.name);
    ReadCountedText(reader, family.title);
    // One check covers all the reads above. An empty name leaves the stored family as it was,
    // while an empty title is accepted.
    if (!reader.Ok() || nameLength == 0) return;

    // Players are tried before stander-bys; watchers are not searched here.
    IUser* user = GetPlayerByUin(uin);
    if (!user) user = GetStanderbyByUin(uin);
    if (user) user->SetUserFamilyInfo(family);
}

void CUserManager::OnReceiveCustomFace(MsgBytes record) {
    if (!m_acceptsCustomFaces) return;
    const auto notice = CustomFaceNotice::Decode(CommandData(record));
    IUser* user = notice ? GetUserByUin(notice->uin) : nullptr;
    if (!user) return;
    const auto face = notice->LoadFaceText();
    // Nothing loaded keeps the old face. An empty text goes on and clears it, after which
    // GetCustomFace answers false.
    if (!face) return;
    user->SetCustomFace(face->c_str());
    FireEvent(&IUserManagerEvent::OnUpdateUserInfo, notice->uin);
}

}  // namespace LxGame
