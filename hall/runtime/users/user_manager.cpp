// The user manager's life cycle, its requests, and the changes of state that its two sources of events share.
#include "hall/runtime/users/user_manager.h"

#include "hall/api/nox_game.h"
#include "hall/runtime/modules/sdk_messages.h"

namespace LxGame {
namespace {

void SendToTable(MsgBytes message) {
    if (auto* channel = FindGameModule<IMsgChannel>()) channel->SendGameMsg(message);
}

// A fresh record with the user's details, custom face and view seat.
UserPtr CopyOf(const IUser& user) {
    GAME_PLAYER_INFO info;
    user.GetUserInfo(info);
    UserPtr copy = CreateUser(info);
    if (!copy) return nullptr;
    char face[CUser::kMaxCustomTextLength + 1];
    if (user.GetCustomFace(face, sizeof face)) copy->SetCustomFace(face);
    copy->SetViewSeat(user.GetViewSeat());
    return copy;
}

}  // namespace

bool CUserManager::Initialize() {
    UpdateViewSeatByMaxPlayer(0);
    m_viewSeatStyle = enmViewSeatStyle::Ascending;
    m_reversedDirection = false;
    m_acceptsCustomFaces = true;
    if (auto* channel = FindGameModule<IMsgChannel>()) {
        channel->Subscribe<IUserInfoEvent>(this);
        channel->Subscribe<IGameMsgEvent>(this);
    }
    if (auto* process = FindGameModule<IGameProcess>()) process->Subscribe<IGameProcessBaseInfoEvent>(this);
    return true;
}

void CUserManager::Finalize() {
    if (auto* channel = FindGameModule<IMsgChannel>()) {
        channel->Unsubscribe<IUserInfoEvent>(this);
        channel->Unsubscribe<IGameMsgEvent>(this);
    }
    if (auto* process = FindGameModule<IGameProcess>()) process->Unsubscribe<IGameProcessBaseInfoEvent>(this);
    ClearAll();
}

void CUserManager::SetGameStart() {
    std::erase_if(m_players, [](const auto& entry) { return entry.second->GetState() == USER_STATUS::Left; });
    for (const auto& [uin, player] : m_players) {
        if (player->GetState() == USER_STATUS::Ready) player->SetState(USER_STATUS::Playing);
    }
}

void CUserManager::SetGameEnd() {
    for (const auto& [uin, player] : m_players) {
        if (IsPresent(player) && player->GetState() != USER_STATUS::Offline) player->SetState(USER_STATUS::Seated);
    }
}

void CUserManager::ChangeStanderby2Player() {
    for (const auto& [uin, standerBy] : m_standersBy) {
        UserPtr player = CopyOf(*standerBy);
        if (!player) continue;
        PLAYER_FAMILY_INFO family;
        standerBy->GetUserFamilyInfo(family);
        player->SetUserFamilyInfo(family);
        m_players[uin] = std::move(player);
    }
    m_standersBy.clear();
}

void CUserManager::ChangePlayer2Standerby(const IUser& player) {
    const uint32_t uin = player.GetUin();
    UserPtr standerBy = CopyOf(player);
    if (!standerBy) return;
    standerBy->SetStanderBy(true);
    m_standersBy[uin] = std::move(standerBy);
    m_players.erase(uin);
}

void CUserManager::SetGameReady() {
    auto* channel = FindGameModule<IMsgChannel>();
    if (!channel || !FindGameModule<IGameProcess>()) return;
    if (IsGameRunning()) {
        const TCMD_HEADER request{static_cast<uint8_t>(UserMessage::ReadyRequest), kUserSubId, sizeof(TCMD_HEADER)};
        channel->SendGameMsg(common::BytesOf(request));
    } else {
        channel->SendOtherMsg(kGameRequestReady, common::AsBytes("1"));
    }
}

void CUserManager::SetPlayerTrusteeStatus(int8_t chair, int32_t status) {
    if (GetPlayerByChair(chair)) SendToTable(common::BytesOf(MakeSdkValueMessage(UserMessage::TrusteeRequest, status)));
}

void CUserManager::SendUserLookOnSetting(int32_t value) {
    SendToTable(common::BytesOf(MakeSdkValueMessage(UserMessage::LookOnRequest, value)));
}

void CUserManager::RequestCustomFace(uint32_t uin) {
    if (auto* channel = FindGameModule<IMsgChannel>())
        channel->SendOtherMsg(kGameRequestCustomFace, common::BytesOf(uin));
}

bool CUserManager::IsGameRunning() {
    const auto* process = FindGameModule<IGameProcess>();
    return process && process->GetGameState() == GAME_STATUS::Running;
}

void CUserManager::StorePlayer(UserPtr user) {
    user->SetTeam(enmPlayerTeam{user->GetSeatID()});
    const uint32_t uin = user->GetUin();
    m_players[uin] = std::move(user);
}

void CUserManager::MarkReady(IUser& player) {
    player.SetState(USER_STATUS::Ready);
    FireEvent(&IUserManagerEvent::OnPlayerReady, player.GetUin());
}

void CUserManager::MarkOffline(IUser& player) {
    if (player.GetState() != USER_STATUS::Playing) return;
    player.SetState(USER_STATUS::Offline);
    FireEvent(&IUserManagerEvent::OnPlayerOffline, player.GetUin());
}

// The listeners still find the user present; only then is the record marked as gone.
void CUserManager::AnnounceExit(uint32_t uin) {
    FireEvent(&IUserManagerEvent::OnUserExit, uin);
    IUser* user = GetUserByUin(uin);
    if (!user) return;
    const bool inGame = user->GetState() == USER_STATUS::Playing || user->GetState() == USER_STATUS::LookingOn;
    user->SetState(inGame ? USER_STATUS::Left : USER_STATUS::None);
}

void CUserManager::RemoveUser(uint32_t uin) {
    if (uin == m_local.uin) {
        FireEvent(&IUserManagerLocalUserInfoEvent::OnLocalUserExit);
        ClearAll();
    } else if (IUser* watcher = FindWatcher(uin, true)) {
        std::erase_if(m_watchers, [watcher](const UserPtr& user) { return user.get() == watcher; });
    } else if (IsStanderby(uin)) {
        m_standersBy.erase(uin);
    } else if (IUser* player = GetPlayerByUin(uin, true)) {
        if (player->GetState() == USER_STATUS::None) {
            m_players.erase(uin);
        } else {
            player->SetState(USER_STATUS::Left);
        }
    }
}

}  // namespace LxGame
