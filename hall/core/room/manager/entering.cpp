// The manager's way into a room and out of it.
#include "common/bytes.h"
#include "hall/api/lumo_login_info.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/core/room/manager/main_svr_protocol_manager_imp.h"
#include "hall/core/room/room_texts.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

// Sends the burst of requests that brings the player into a room, takes in the answers, and undoes
// the attempt when it fails or when he leaves. StartEnterRoom adds the manager as a listener to
// three handlers and puts the whole burst under one timer. The answers fill m_progress, from which
// the time-out code tells how far the attempt got. The synchronisation is the answer that stops
// the timer and chooses between a replay and waiting for a seat. Failures go through
// ProcessEnterRoomFailed and drop the link before the listeners are told.
constexpr uint32_t kLoginVersion = 1;
constexpr uint16_t kSyncKind = 3;
constexpr char kMale = 1;
constexpr char kSectionSeparator = '\x1e';
// These follow the separator that closes NOINCOG, so sections six to eight are empty and the
// client type comes as the ninth, with no separator after it.
constexpr size_t kEmptySections = 3;

void AppendSelfInfoSection(std::string& text, std::string_view section) {
    text += section;
    text += kSectionSeparator;
}

// How the player introduces himself to the server.
std::string EncodeSelfInfo(const ILumoLoginInfo& login) {
    // For face 12, age 30, a man named Bob and client type 7 the sections read 12, 30, M, Bob,
    // NOINCOG, three empty ones, and 7.
    std::string text;
    AppendSelfInfoSection(text, std::to_string(login.GetLumoFaceID()));
    AppendSelfInfoSection(text, std::to_string(login.GetAge()));
    AppendSelfInfoSection(text, login.GetGender() == kMale ? "M" : "F");
    AppendSelfInfoSection(text, {login.GetNickName(), login.GetNickLen()});
    AppendSelfInfoSection(text, "NOINCOG");
    text.append(kEmptySections, kSectionSeparator);
    return text + std::to_string(GetNoxHallInstance()->GetClientType());
}

// Takes the one player of the answer as the own record. 0, or why the room is not synchronised.
int AcceptRoomInfo(const tagResponseSyncRoomInfoParam& answer, uint32_t ownUin) {
    // An empty list fails here as well as one with several players, and front() below depends on
    // that.
    if (answer.players.size() != 1) {
        GetNoxLoggerInstance()->OutputTraceLog("sync ret player not 1");
        return kMainSvrNotOnePlayer;
    }
    // With no player manager the record goes unchecked, and the server's result alone decides.
    if (ITablePlayerManager* players = GetTablePlayerManager()) {
        const IVistroPlayerInfo* player = players->AddPlayer(answer.players.front());
        if (!player || player->GetUIN() != ownUin) {
            GetNoxLoggerInstance()->OutputTraceLog("sync user info err. not self");
            return kMainSvrNotOwnAccount;
        }
    }
    // The caller takes 0 as success and passes any other value to OnSynRoomInfoFailed as the error
    // code.
    return answer.result;
}

}  // namespace

// The four requests go out back to back. Until the login is answered, kDialogPending stands in for the player id.
void CMainSvrProtocolManagerImp::StartEnterRoom() {
    if (!m_link) return;
    GetNoxLoggerInstance()->OutputTraceLog("Start EnterRoom");
    StartTimer(kEnterRoomTimer);
    // Progress belongs to one connection. Left over from the last one, it would make
    // GiveUpEntering name the wrong missing answer.
    m_progress = {};
    auto* login = GetHandler<ILoginMainSvrProtocolHandler>();
    auto* enterRoom = GetHandler<IEnterRoomProtocolHandler>();
    login->AddListener<ILoginMainSvrProtocolHandlerEvent>(this);
    enterRoom->AddListener<IEnterRoomProtocolHandlerEvent>(this);
    GetHandler<ISynchronizeRoomInfoProtocolHandler>()->AddListener<ISynchronizeRoomInfoProtocolHandlerEvent>(this);

    const int16_t serverId = m_mixData->GetServerID();
    const uint32_t uin = m_loginInfo->GetUIN();
    // The head field is a state of the link and not an argument of a request, so it has to be set
    // before each send that needs another value: kDialogNone for the login, kDialogPending for the
    // rest of the burst.
    m_link->SetProtocolHeadField(kDialogNone);
    login->LoginToServer(serverId, kLoginVersion, uin);
    m_link->SetProtocolHeadField(kDialogPending);
    GetHandler<IRegisterPlayerProtocolHandler>()->RegisterPlayer(uin, serverId, kDialogPending,
                                                                 common::AsBytes(EncodeSelfInfo(*m_loginInfo)));
    enterRoom->EnterRoom(serverId, m_mixData->GetSceneRoomID(), kDialogPending, uin, 0);
    StartSynRoominfo();
}

// Asks for the own player's record alone, which is why AcceptRoomInfo refuses an answer with more
// than one. It goes out before the login is answered and so names kDialogPending, not m_playerId.
void CMainSvrProtocolManagerImp::StartSynRoominfo() {
    GetHandler<ISynchronizeRoomInfoProtocolHandler>()->SynchronizeRoomInfo(
        m_mixData->GetServerID(), m_mixData->GetSceneRoomID(), kDialogPending, m_loginInfo->GetUIN(), kSyncKind,
        enSyncMode::OwnPlayer, {});
}

void CMainSvrProtocolManagerImp::OnLoginSuccessful(const tagResponseLoginParam& answer) {
    GetNoxLoggerInstance()->OutputTraceLog("LoginMainSvrSucessful");
    // From here on the real id replaces kDialogPending, in the head field as well as in the later
    // sit-down, leave and logout requests.
    m_playerId = answer.playerId;
    m_progress.loggedIn = true;
    m_link->SetProtocolHeadField(m_playerId);
}

// Reached by the server's refusal and, through GiveUpEntering, by silence. No logout is sent,
// unlike in OnEnterRoomFailed, as no login has succeeded. The event comes last, so a listener
// finds the manager idle.
void CMainSvrProtocolManagerImp::OnLoginFailed(int code) {
    GetNoxLoggerInstance()->OutputTraceLog("LoginMainSvrFailed. ErrCode = %d", code);
    ShowLocalErrMsg(code);
    ProcessEnterRoomFailed();
    Disconnect();
    FireEvent(&Event::OnLoginMainSvrFailed, code);
}

void CMainSvrProtocolManagerImp::OnEnterRoomSuccessful(const tagResponseEnterRoomParam& answer) {
    // A parse only adds to what is known, and what the last room's guide said is not true of this one.
    m_roomType->Finalize();
    m_roomType->ParseRoomType(answer.roomType);
    if (!m_roomType->IsSceneRoom()) {
        GetNoxLoggerInstance()->OutputErrLog("room type is not scene room. can't enter and sitdown");
        // A room of the wrong type is handled like a refusal by the server, so the player who is
        // already logged in is logged out again.
        return OnEnterRoomFailed({.result = kMainSvrNotSceneRoom});
    }
    GetNoxLoggerInstance()->OutputTraceLog("Enter Room Success.");
    m_progress.entered = true;
    FireEvent(&Event::OnEnterRoomSuccess);
}

void CMainSvrProtocolManagerImp::OnEnterRoomFailed(const tagResponseEnterRoomParam& answer) {
    // This needs the link and therefore comes before Disconnect.
    SendLeaveRoomAndLogout();
    ProcessEnterRoomFailed();
    Disconnect();
    // The listeners get a pointer to an answer that may be a temporary of the caller, so it is
    // good only during the call.
    FireEvent(&Event::OnEnterRoomFailed, &answer);
    ShowLocalErrMsg(answer.result, answer.errorText);
}

void CMainSvrProtocolManagerImp::OnSyncRoomInfoSuccessful(const tagResponseSyncRoomInfoParam& answer) {
    StopTimer(kEnterRoomTimer);
    // The old table's records must go before AcceptRoomInfo adds the new own record, or the
    // clearing would wipe that one too.
    if (IsReConnecting()) ClearRoomData();
    if (const int failure = AcceptRoomInfo(answer, m_loginInfo->GetUIN())) return OnSynRoomInfoFailed(failure);

    GetNoxLoggerInstance()->OutputTraceLog("Recv Sync Room Info Success");
    FireEvent(&Event::OnSynRoomInfoSuccess);
    if (m_enmRoomStatus == RoomStatus::Idle) return;  // a listener has left the room
    // Reads the own record that AcceptRoomInfo has just stored, so it cannot be asked any earlier.
    const bool replay = CheckReplay();
    if (replay) {
        StartReplay();
    } else if (IsReConnecting() || m_recovery.roomsLostSince) {
        StartRoomTrial();
    }
    m_progress.synchronised = true;
    if (IsReConnecting()) {
        // The status is still Reconnecting while this event runs. Once it has become Entering, a
        // replay that fails no longer counts as a failed reconnect.
        FireEvent(&Event::OnEndReconnect, Event::kReconnected);
        m_linkStatistic.SetReplayOrSitdonw(replay);
    }
    // A listener to the end of the reconnect may have left the room too.
    if (m_enmRoomStatus != RoomStatus::Idle) m_enmRoomStatus = RoomStatus::Entering;
}

void CMainSvrProtocolManagerImp::OnSyncRoomInfoExtendSuccessful(const tagResponseSyncRoomInfoExtendParam& message) {
    if (message.result != 0) return;
    GetNoxLoggerInstance()->OutputTraceLog("Recv Sync Extend Room Info");
    ITablePlayerManager* players = GetTablePlayerManager();
    if (!players || !message.hasValues) return;
    // Ids and beans are matched by position: with ids 4 and 9 and beans 100 and 250, player 9 gets
    // 250. The loop counts the ids, so beans must have an entry for each of them. Ids with no
    // record are skipped.
    for (size_t i = 0; i < message.playerIds.size(); ++i) {
        IVistroPlayerInfo* player = players->GetPlayer(message.playerIds[i]);
        if (!player) continue;
        PlayerDetailReserve& reserve = player->GetPlayerDetail().reserve;
        reserve.beanFlag = 1;
        reserve.beans = message.beans[i];
    }
}

void CMainSvrProtocolManagerImp::OnSynRoomInfoFailed(int code) {
    GetNoxLoggerInstance()->OutputTraceLog("OnSynRoomInfoFailed. ErrCode = %d", code);
    ShowLocalErrMsg(code);
    ProcessEnterRoomFailed();
    // False keeps OnLeaveRoom back, so the listeners hear of the failure and not of a leaving as
    // well.
    LeaveRoom(false);
    FireEvent(&Event::OnSynRoomInfoFailed, code);
}

// Ends the attempt, so that the answers still to come from its burst reach nobody.
void CMainSvrProtocolManagerImp::ProcessEnterRoomFailed() {
    EndRecoveryRow();
    StopTimer(kEnterRoomTimer);
    GetHandler<ILoginMainSvrProtocolHandler>()->RemoveListener<ILoginMainSvrProtocolHandlerEvent>(this);
    GetHandler<IEnterRoomProtocolHandler>()->RemoveListener<IEnterRoomProtocolHandlerEvent>(this);
    GetHandler<ISynchronizeRoomInfoProtocolHandler>()->RemoveListener<ISynchronizeRoomInfoProtocolHandlerEvent>(this);
    // IsReConnecting reads the status, so this has to stand before the status becomes Idle.
    if (IsReConnecting()) EndFailedReconnect();
    m_enmRoomStatus = RoomStatus::Idle;
}

// His own leaving ends every recovery under way, and its row.
void CMainSvrProtocolManagerImp::LeaveRoom(bool fireEvent) {
    EndRecoveryRow();
    Leave(fireEvent);
}

// A hand on trial is left with its link: the row goes on, as the table enters the room again at once.
void CMainSvrProtocolManagerImp::LeaveRoomToEnterAgain() {
    NoteLossOnTrial();
    // Set before Leave, because a listener to OnLeaveRoom may start the next entry from inside
    // that call.
    m_recovery.enteringAgain = true;
    Leave(true);
}

void CMainSvrProtocolManagerImp::Leave(bool fireEvent) {
    GetNoxLoggerInstance()->OutputTraceLog("Start LeaveRoom. bFireLeveEvent = %d", fireEvent);
    // Idle comes first, since the calls below can run foreign code, and OnSyncRoomInfoSuccessful
    // tells by this status that a listener has left the room.
    m_enmRoomStatus = RoomStatus::Idle;
    if (const IVistroPlayerInfo* self = GetSelfVistroInfo()) TellGame(GameCommand::PlayerExit, self->GetUIN());
    // Needs both the link and m_playerId, so it precedes Disconnect and the resetting of the ids.
    SendLeaveRoomAndLogout();
    Disconnect();
    TellGame(GameCommand::RoomLeft, 0);
    m_seat = kNoSeat;
    // OnReplayResponse and TakeSeat look for this value after their events to learn that the room
    // is gone.
    m_tableId = kNoTable;
    m_playerId = kNoPlayerId;
    m_changingTable = false;
    m_addressTries = 0;
    StopAllTimers();
    if (fireEvent) FireEvent(&Event::OnLeaveRoom);
}

void CMainSvrProtocolManagerImp::SendLeaveRoomAndLogout() {
    if (!m_link) return;
    const int16_t serverId = m_mixData->GetServerID();
    const uint32_t uin = m_loginInfo->GetUIN();
    GetHandler<ILeaveRoomProtocolHandler>()->LeaveRoom(serverId, m_mixData->GetSceneRoomID(), m_playerId, uin);
    GetHandler<IRegisterPlayerProtocolHandler>()->LogoutFromServer(uin, m_playerId, serverId);
}

// What the game and the records knew of the table died with the old link.
void CMainSvrProtocolManagerImp::ClearRoomData() {
    ITablePlayerManager* players = GetTablePlayerManager();
    if (!players) return;
    // The game is told before the records are cleared. m_playerId is left alone, as the login on
    // the new link has already set it.
    TellGame(GameCommand::PlayerExit, m_loginInfo->GetUIN());
    TellGame(GameCommand::RoomLeft, 0);
    m_seat = kNoSeat;
    m_tableId = kNoTable;
    players->ClearAllPlayer(true);
}

}  // namespace LxGame
