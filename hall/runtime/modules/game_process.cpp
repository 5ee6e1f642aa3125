/*
 * Runs the life of a game as a state machine driven by SDK messages and user events. Messages from
 * the channel arrive in OnGameSDKEvent, which hands them to one handler per kind; the handlers
 * change the state, inform the user manager and the SDK hall, and fire events to listeners.
 * Outgoing messages all pass through Send, which checks their length. The module also keeps the
 * server's clock offset and the count of continued rounds.
 */
#include "hall/runtime/modules/game_process.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/clock.h"
#include "hall/api/sdk_hall.h"
#include "hall/api/system_api.h"
#include "hall/runtime/modules/sdk_messages.h"
#include "hall/runtime/text/config_parser.h"

namespace LxGame {
namespace {

using enum GAME_STATUS;

struct Transition {
    GAME_STATUS from;
    GAME_STATUS to;

    bool operator==(const Transition&) const = default;
};

// A change of state is allowed only if its pair is listed. No pair starts from Finished, so that
// state is final, and none leads from a state to itself.
constexpr Transition kTransitions[] = {
    {None, Waiting},       {None, Authenticating}, {Authenticating, InLobby}, {InLobby, Waiting}, {Waiting, CountDown},
    {Waiting, Starting},   {CountDown, Starting},  {Starting, Running},       {Running, Waiting}, {Waiting, Finished},
    {CountDown, Finished}, {Starting, Finished},   {Running, Finished},       {Waiting, InLobby}, {CountDown, InLobby},
    {Starting, InLobby},   {Running, InLobby},     {InLobby, Authenticating},
};

constexpr size_t kMinNotifyBaseInfoSize = 11;
constexpr int16_t kEndReasonKeepsState = 4;
constexpr int kUnknownVersion = -1;

}  // namespace

bool CGameProcess::Initialize(enmAuthType type) {
    m_channel = FindGameModule<IMsgChannel>();
    m_authType = type;
    if (type == enmAuthType::Embedded) SetGameState(Authenticating);
    if (type == enmAuthType::Lobby) SetGameState(Waiting);
    if (!m_configParser) m_configParser = GetConfigParserInstance();

    if (m_channel) m_channel->Subscribe<IGameMsgEvent>(this);
    auto* users = FindGameModule<IUserManager>();
    // The channel subscription made above stays in place on this failure; Finalize removes it.
    if (!users) return false;
    users->Subscribe<IUserManagerLocalUserInfoEvent>(this);
    users->Subscribe<IUserManagerEvent>(this);
    return true;
}

// Looks each module up afresh and skips one that is no longer found, rather than relying on the
// pointer kept since Initialize.
void CGameProcess::Finalize() {
    m_configParser = nullptr;
    if (auto* timers = FindGameModule<ITimerManagerProxy>()) timers->Unsubscribe<ITimerManagerProxyEvent>(this);
    if (auto* channel = FindGameModule<IMsgChannel>()) channel->Unsubscribe<IGameMsgEvent>(this);
    if (auto* users = FindGameModule<IUserManager>()) {
        users->Unsubscribe<IUserManagerLocalUserInfoEvent>(this);
        users->Unsubscribe<IUserManagerEvent>(this);
    }
}

// A refused change returns false and fires nothing. On success m_state already holds the new state
// when the listeners run, so a listener may ask for a further change.
bool CGameProcess::SetGameState(GAME_STATUS state) {
    if (std::ranges::find(kTransitions, Transition{m_state, state}) == std::end(kTransitions)) return false;
    const GAME_STATUS previous = std::exchange(m_state, state);
    FireEvent(&IGameProcessEvent::OnGameStateChanged, previous, state);
    return true;
}

// Shifts a local time by the offset noted in OnSdkBaseInfo. With a server time of 1000 noted at
// local time 990, a local 995 gives 1005. Until a positive server time is known the local time is
// returned as it is.
time_t CGameProcess::GetSOTime(time_t localTime) const {
    return m_serverTime > 0 ? localTime + m_serverTime - m_localTime : localTime;
}

// The first byte is the main id and splits the traffic: game messages lie at kFirstGameMainId or
// above, SDK messages below it. A message given to the wrong one of the two methods is dropped
// silently.
void CGameProcess::SendGameMessage(MsgBytes message) {
    if (!message.empty() && message.front() >= kFirstGameMainId) Send(message);
}

void CGameProcess::SendGameSDKMessage(MsgBytes message) {
    if (!message.empty() && message.front() < kFirstGameMainId) Send(message);
}

void CGameProcess::Send(MsgBytes message) {
    const auto header = common::ReadRecord<TCMD_HEADER>(message);
    if (!m_channel || !header) return;
    const int32_t length = header->length;
    // The header's length decides how much is sent: with 20 in a 32-byte buffer the first 20 bytes
    // go out, with 40 the message is dropped. The sign must be tested before the cast to size_t.
    if (length >= 0 && length <= std::ssize(message))
        m_channel->SendGameMsg(message.first(static_cast<size_t>(length)));
}

void CGameProcess::OnGameSDKEvent(MsgBytes message) {
    const auto id = SdkMessageId<ProcessMessage>(message);
    if (!id) return;
    switch (*id) {
        case ProcessMessage::NotifyBaseInfo:
            if (message.size() >= kMinNotifyBaseInfoSize) FireEvent(&IGameProcessEvent::OnNotifyBaseInfo, message);
            return;
        case ProcessMessage::BeginCountDown: return OnBeginCountDown(message);
        case ProcessMessage::CancelCountDown: return OnCancelCountDown();
        case ProcessMessage::GameStart: return OnGameStart();
        case ProcessMessage::GameEnd: return OnGameEnd(message);
        case ProcessMessage::TableClosed: return OnTableClosed();
        case ProcessMessage::SdkBaseInfo: return OnSdkBaseInfo(message);
        case ProcessMessage::ContinueRounds: return OnContinueRounds(message);
        default: return;
    }
}

void CGameProcess::OnBeginCountDown(MsgBytes message) {
    const auto countDown = common::ReadRecord<SdkValueMessage>(message);
    if (!countDown) return;
    // The result is ignored on purpose of the flow below: a second countdown message during
    // CountDown is refused as a change of state, yet listeners still get its new value.
    SetGameState(CountDown);
    FireEvent(&IGameProcessEvent::OnBeginCountDown, static_cast<uint32_t>(countDown->value));
}

void CGameProcess::OnCancelCountDown() {
    SetGameState(Waiting);
    FireEvent(&IGameProcessEvent::OnCancelCountDown);
}

// The user manager is told before the listeners, so they find the players already marked as
// started; the SDK hall comes last.
void CGameProcess::OnGameStart() {
    SetGameState(Running);
    if (auto* users = FindGameModule<IUserManager>()) users->SetGameStart();
    FireEvent(&IGameProcessEvent::OnGameStart);
    if (auto* hall = FindGameModule<ISDKHall>()) hall->OnStartGame();
}

// The order is part of the contract: OnGameEnd fires before the users and the state are changed,
// OnPostGameEnd after both and after the round is counted. An unreadable message changes nothing.
void CGameProcess::OnGameEnd(MsgBytes message) {
    const auto end = common::ReadRecord<TCMD_NOTIFY_GAME_END>(message);
    if (!end) return;
    FireEvent(&IGameProcessEvent::OnGameEnd, message);
    if (auto* users = FindGameModule<IUserManager>()) users->SetGameEnd();
    // With this one reason the state is left alone, but the rest of the ending still runs.
    if (end->reason != kEndReasonKeepsState) SetGameState(Waiting);
    if (m_continueRounds < INT32_MAX) ++m_continueRounds;  // the server may have set any count
    if (auto* hall = FindGameModule<ISDKHall>()) hall->OnEndGame();
    FireEvent(&IGameProcessEvent::OnPostGameEnd);
    FireEvent(&IPostGameEndEvent::OnGameEndReason, end->reason);
}

void CGameProcess::OnTableClosed() {
    // An embedded login goes back to the lobby and can play again; otherwise the process ends, as
    // Finished has no way out.
    SetGameState(m_authType == enmAuthType::Embedded ? InLobby : Finished);
}

void CGameProcess::OnSdkBaseInfo(MsgBytes message) {
    const auto info = common::ReadRecord<SdkBaseInfoMessage>(message);
    if (!info) return;
    m_serverTime = info->serverTime;
    // Must be taken together with the server time, since GetSOTime uses the difference of the two
    // as the clock offset.
    m_localTime = common::UnixSeconds();
    m_continueRounds = info->continueRounds;
    m_sceneId = info->sceneId;
    FireEvent(&IGameProcessBaseInfoEvent::OnProcessBaseInfo, message);
}

void CGameProcess::OnContinueRounds(MsgBytes message) {
    if (const auto rounds = common::ReadRecord<SdkValueMessage>(message)) m_continueRounds = rounds->value;
}

// The version report goes out before OnGameInitialize, so it precedes whatever listeners send in
// response to that event.
void CGameProcess::OnLocalUserInfo(uint32_t /*uin*/) {
    SetGameState(Waiting);
    SendGameSDKMessage(common::BytesOf(MakeSdkValueMessage(ProcessMessage::VersionReport, ReadConfiguredVersion())));
    FireEvent(&IGameProcessEvent::OnGameInitialize);
}

int32_t CGameProcess::ReadConfiguredVersion() {
    constexpr size_t kMaxPathLength = 259;
    const char* root = SystemAPI().GetRootPath();
    if (!root || !m_configParser) return kUnknownVersion;

    // With its backslash this path names no file on a phone, so the table servers know the version as "unknown".
    const std::string path = (std::string(root) + "\\config.ini").substr(0, kMaxPathLength);
    if (!m_configParser->Open(path.c_str())) return kUnknownVersion;
    // Preset, and also passed as the default, so a missing entry reports -1 just like a file that
    // cannot be opened.
    int version = kUnknownVersion;
    m_configParser->GetInteger("Public", "Version", version, kUnknownVersion);
    m_configParser->Close();
    return version;
}

void CGameProcess::OnLocalUserExit() {
    m_continueRounds = kFirstRound;
}

// A new player makes a new group at the table, so the count of rounds starts again; someone who
// only watches leaves it alone.
void CGameProcess::OnUserEnter(uint32_t /*uin*/, bool isPlayer) {
    if (isPlayer) m_continueRounds = kFirstRound;
}

void CGameProcess::OnUserExit(uint32_t uin) {
    auto* users = FindGameModule<IUserManager>();
    // The leaving user must still be in the user manager when this event arrives, for the lookup
    // is what tells a player from others.
    if (users && users->GetPlayerByUin(uin)) m_continueRounds = kFirstRound;
}

}  // namespace LxGame
