/*
 * Carries messages both ways between the hall's site and the game's listeners, offering them to
 * hooks on the way. An incoming game or other message is held if the channel is paused; otherwise
 * it passes the pre-get hooks and the transform hooks, both of which may refuse it, and is then
 * delivered. Other messages go to OnOtherMsg and then to the listener method for their first byte,
 * if there is one. Outgoing messages go to the site chosen by the type of the last Initialize.
 * ContinueGameMsgFire replays what was held, in order of arrival.
 */
#include "hall/runtime/modules/msg_channel.h"

#include <utility>

#include "hall/api/game_command.h"
#include "hall/api/modules/game_process.h"
#include "hall/api/nox_game.h"

namespace LxGame {
namespace {

// The value that the hooks find in their `accept` argument.
constexpr long kAccepted = 1;

// A template because the two tables below name methods of different listener interfaces.
template <class Event>
struct Route {
    GameCommand command;
    void (Event::*operation)(MsgBytes);
};

constexpr Route<IUserInfoEvent> kUserRoutes[] = {
    {GameCommand::LocalSeat, &IUserInfoEvent::OnLocalPlayerInfo},
    {GameCommand::PlayerEnter, &IUserInfoEvent::OnPlayerEnter},
    {GameCommand::PlayerExit, &IUserInfoEvent::OnPlayerExit},
    {GameCommand::KickedByServer, &IUserInfoEvent::OnPlayerBeKickByServer},
    {GameCommand::PlayerOffline, &IUserInfoEvent::OnPlayerOffline},
    {GameCommand::PlayerReplay, &IUserInfoEvent::OnPlayerRePlay},
    {GameCommand::PlayerReady, &IUserInfoEvent::OnPlayerReady},
    {GameCommand::UpdateScore, &IUserInfoEvent::OnUpdateScore},
    {GameCommand::KickedByUser, &IUserInfoEvent::OnPlayerBekickByUser},
    {GameCommand::Canceled, &IUserInfoEvent::OnBeCanceled},
    {GameCommand::UpdateRelation, &IUserInfoEvent::OnUpdateRelation},
    {GameCommand::FamilyInfo, &IUserInfoEvent::OnFamilyProtocolMessage},
    {GameCommand::CustomFace, &IUserInfoEvent::OnReceiveCustomFace},
};

constexpr Route<IGameLobbyEvent> kLobbyRoutes[] = {
    {GameCommand::LobbyNotice, &IGameLobbyEvent::OnLobbyNotice},
    {GameCommand::LocalKicked, &IGameLobbyEvent::OnLocalUserKicked},
    {GameCommand::RoomLeft, &IGameLobbyEvent::OnRoomLeft},
    {GameCommand::ShowText, &IGameLobbyEvent::OnShowText},
    {GameCommand::LobbyRequest, &IGameLobbyEvent::OnLobbyRequest},
    {GameCommand::ConnectionTest, &IGameLobbyEvent::OnConnectionTest},
    {GameCommand::PurpleMessage, &IGameLobbyEvent::OnPurpleMessage},
    {GameCommand::LobbyExtension, &IGameLobbyEvent::OnLobbyExtension},
    {GameCommand::ClientRequestAnswer, &IGameLobbyEvent::OnClientRequestAnswer},
};

}  // namespace

bool CMsgChannel::Initialize(enmAuthType type, INoxGameSite* site, void* data) {
    m_authType = type;
    if (type == enmAuthType::Lobby) m_lobbySite = site;
    if (type == enmAuthType::Embedded) m_embeddedSite = site;
    // Later calls do not reset this: once a site comes without data, pausing no longer holds
    // anything.
    if (site && !data) m_neverHolds = true;

    const auto* process = FindGameModule<IGameProcess>();
    // Messages held for a game still under way survive a second Initialize; they go when there is
    // no game process or its game has finished.
    if (!process || process->GetGameState() == GAME_STATUS::Finished) m_held.clear();
    return true;
}

INoxGameSite* CMsgChannel::GetGameSite() {
    // The pipe site only answers this query; sending ignores it. An embedded site is not reported
    // here, though SendingSite uses it.
    if (m_pipeSite) return m_pipeSite;
    return m_authType == enmAuthType::Lobby ? m_lobbySite : nullptr;
}

INoxGameSite* CMsgChannel::SendingSite() const {
    switch (m_authType) {
        case enmAuthType::Lobby: return m_lobbySite;
        case enmAuthType::Embedded: return m_embeddedSite;
        default: return nullptr;
    }
}

void CMsgChannel::SendGameMsg(MsgBytes message) {
    FireEvent(&IPreSendMessageEvent::OnPreSendGameMsg, message);
    // Only the transform hooks can stop a game message, by setting accept to 0; the pre-send hooks
    // above see it even then.
    long accept = kAccepted;
    FireEvent(&IPreTransformSendMessageEvent::OnPreTransformSendGameMsg, message, &accept);
    if (!accept) return;
    if (INoxGameSite* site = SendingSite()) site->SendGameMsg(std::ssize(message), message.data());
}

void CMsgChannel::SendChatMsg(MsgBytes message) {
    FireEvent(&IPreSendMessageEvent::OnPreSendChatMsg, message);
    if (INoxGameSite* site = SendingSite()) site->SendChatMsg(std::ssize(message), message.data());
}

void CMsgChannel::SendOtherMsg(long type, MsgBytes message) {
    FireEvent(&IPreSendMessageEvent::OnPreSendOtherMsg, type, message);
    if (INoxGameSite* site = SendingSite()) site->SendOtherMsg(type, std::ssize(message), message.data());
}

void CMsgChannel::OnGameMsg(int type, MsgBytes message) {
    // Comes before the hooks, so that they see a held message once, when it is replayed.
    if (Hold(enmMsgType::Game, type, message)) return;

    long accept = kAccepted;
    FireEvent(&IPreGetMessageEvent::OnPreGetGameMsgEx, type, message, &accept);
    // This stage asks for exactly 1, while the transform stage below refuses only 0, so a hook
    // that sets 2 here blocks the message.
    if (accept != kAccepted) return;
    FireEvent(&IPreGetMessageEvent::OnPreGetGameMsg, type, message);
    FireEvent(&IPreTransformGetMessageEvent::OnPreTransformGetGameMsg, &type, message, &accept);
    if (!accept || message.empty()) return;

    // The first byte is the main id, and reading it needs the check for an empty message above.
    // Low ids go to OnGameSDKEvent, where the game process listens.
    const bool isSdkMessage = message.front() < kFirstGameMainId;
    FireEvent(isSdkMessage ? &IGameMsgEvent::OnGameSDKEvent : &IGameMsgEvent::OnGameMsg, message);
}

void CMsgChannel::OnChatMsg(MsgBytes message) {
    long accept = kAccepted;
    FireEvent(&IPreGetMessageEvent::OnPreGetChatMsgEx, message, &accept);
    if (accept != kAccepted) return;
    FireEvent(&IPreGetMessageEvent::OnPreGetChatMsg, message);
    FireEvent(&IPreTransformGetMessageEvent::OnPreTransformGetChatMsg, message, &accept);
    if (accept) FireEvent(&IChatEvent::OnChatMsg, message);
}

void CMsgChannel::OnOtherMsg(long type, MsgBytes message) {
    // Done even while the channel is paused: nothing more goes to the lobby site once the room is
    // left, though listeners may hear of it only later.
    if (type == static_cast<long>(GameCommand::RoomLeft)) m_lobbySite = nullptr;
    if (Hold(enmMsgType::Other, type, message)) return;

    long accept = kAccepted;
    FireEvent(&IPreGetMessageEvent::OnPreGetOtherMsgEx, type, message, &accept);
    if (accept != kAccepted) return;
    FireEvent(&IPreGetMessageEvent::OnPreGetOtherMsg, type, message);
    FireEvent(&IPreTransformGetMessageEvent::OnPreTransformGetOtherMsg, type, message, &accept);
    if (!accept || message.empty()) return;

    FireEvent(&IGameMsgEvent::OnOtherMsg, message);
    RouteCommand(message);
}

void CMsgChannel::RouteCommand(MsgBytes record) {
    // The caller has ruled out an empty record, so there is a first byte to read.
    const GameCommand command{record.front()};
    for (const auto& route : kUserRoutes) {
        if (route.command == command) FireEvent(route.operation, record);
    }
    for (const auto& route : kLobbyRoutes) {
        if (route.command == command) FireEvent(route.operation, record);
    }
    if (command == GameCommand::RoomHideInfo) FireEvent(&ILobbyHideInfoEvent::OnRoomHideInfo, record);
}

void CMsgChannel::OnGameSDKEvent(MsgBytes message) {
    // No hold and no hooks here: such a message is delivered at once, even while the channel is
    // paused.
    if (!message.empty()) FireEvent(&IGameMsgEvent::OnGameSDKEvent, message);
}

bool CMsgChannel::Hold(enmMsgType kind, long type, MsgBytes message) {
    if (!m_paused || m_neverHolds) return false;
    // The bytes are copied because the message only views the caller's memory, which may be gone
    // by the replay. An empty message is not stored, yet the caller is still told to stop.
    if (!message.empty()) m_held.push_back({kind, type, {message.begin(), message.end()}});
    return true;
}

void CMsgChannel::ContinueGameMsgFire() {
    m_paused = false;
    // A listener that calls this during a replay only lifts the pause; the outer loop then carries
    // on, which keeps the order and avoids nested replays.
    if (std::exchange(m_replaying, true)) return;

    // A listener may pause the channel again; the rest then stays held.
    while (!m_held.empty() && !m_paused) {
        // Taken out before delivery, since a listener may change the queue meanwhile, for instance
        // through Initialize, which can clear it.
        const stMsgData held = std::move(m_held.front());
        m_held.pop_front();
        if (held.kind == enmMsgType::Game) {
            OnGameMsg(static_cast<int>(held.type), held.bytes);
        } else {
            OnOtherMsg(held.type, held.bytes);
        }
    }
    m_replaying = false;
}

}  // namespace LxGame
