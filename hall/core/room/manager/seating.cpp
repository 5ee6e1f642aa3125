// The manager's seat: rejoining a held one, asking for a new one, and giving it up.
#include <utility>

#include "hall/api/hall_strings.h"
#include "hall/api/lumo_login_info.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/room/manager/main_svr_protocol_manager_imp.h"
#include "hall/core/room/room_texts.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/game/game_start_up_helper.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

// Gets the player a seat and gives it up again. A replay asks back the seat that his own record
// shows, and a sit-down asks for a new one. Each runs under its own timer, and its success sets
// m_seat and m_tableId, hands the table to the game and ends in BecomeSeated, which starts the
// heartbeat. A failed replay leaves the room, while a failed sit-down may leave him in it.
// Listeners and the game can leave the room from inside a call, so state is read again afterwards.
constexpr int32_t kSitAnywhere = 3;

}  // namespace

// True when the own record says that the server holds a seat for the player.
bool CMainSvrProtocolManagerImp::CheckReplay() {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    // A negative table id means no table, whatever the status says.
    if (!self || self->GetTableID() < 0) return false;
    using enum USER_STATUS;
    const enmUserStatus status = self->GetStatus();
    return status == Seated || status == Ready || status == Playing || status == LookingOn;
}

// Call it only after CheckReplay has returned true, since the own record is used without a test
// for null.
void CMainSvrProtocolManagerImp::StartReplay() {
    const IVistroPlayerInfo& self = *GetSelfVistroInfo();
    GetNoxLoggerInstance()->OutputTraceLog("Player = %u Start Replay.", self.GetUIN());
    StartTimer(kReplayTimer);
    // Stays set until an answer comes, so that GiveUpEntering can report a missing replay and not
    // a missing synchronisation.
    m_progress.replayAsked = true;
    auto* replay = GetHandler<IReplayProtocolHandler>();
    replay->AddListener<IReplayProtocolHandlerEvent>(this);
    replay->SendReplayMessage(self.GetPlayerID(), m_mixData->GetSceneRoomID(),
                              {.uin = self.GetUIN(),
                               .tick = SystemAPI().GetCurrentTime(),
                               .tableId = self.GetTableID(),
                               .seat = self.GetSeatID()});
}

void CMainSvrProtocolManagerImp::OnReplayResponse(const tagResponseReplayParam& answer) {
    StopTimer(kReplayTimer);
    m_progress.replayAsked = false;
    // Taken off before the result is looked at, so success and failure both leave no listener
    // behind, and the next StartReplay adds it afresh.
    GetHandler<IReplayProtocolHandler>()->RemoveListener<IReplayProtocolHandlerEvent>(this);
    if (answer.result != 0) return OnReplayFailed(answer.result);

    m_seat = answer.seat;
    m_tableId = answer.tableId;
    GetNoxLoggerInstance()->OutputTraceLog("Player = %u Replay Succes. RoomID = %d, Table = %d, Seat = %d",
                                           m_loginInfo->GetUIN(), answer.realRoomId, m_tableId, m_seat);
    m_mixData->SetRealRoomID(answer.realRoomId);
    ITablePlayerManager* players = GetTablePlayerManager();
    if (!players) return;

    players->SetTableID(m_tableId);
    for (const tagPlayerDetail& detail : answer.players) {
        // The own record is already there from the synchronisation and is found by its UIN, so it
        // is not added a second time. Known and new players alike end up as Seated.
        IVistroPlayerInfo* player = players->GetPlayerByUIN(detail.uin);
        if (!player) player = players->AddPlayer(detail);
        if (player) player->SetStatus(enmUserStatus::Seated);
    }
    StartRecoveryTrial();
    // This event or the game in the next step may leave the room. Leave then sets m_tableId to
    // kNoTable, and the heartbeat is not started.
    FireEvent(&Event::OnReplaySuccess);
    SendTableToGame();
    // The game reports no start for a hand that is running already, and without a heartbeat a dead link goes unnoticed.
    if (m_tableId != kNoTable) BecomeSeated();
}

void CMainSvrProtocolManagerImp::OnReplayFailed(int code) {
    GetNoxLoggerInstance()->OutputErrLog("Replay Failed. ErrCode = %d", code);
    EndRecoveryRow();
    // Both a refusal and a time-out arrive here. During a reconnect GiveUpReconnecting takes over,
    // and neither message below is shown.
    if (IsReConnecting()) {
        GiveUpReconnecting();
    } else if (code == kSeatRefused) {
        CallGameUICmd(eumCALLGAMEUICMD::Message, GetNoxHallString(kTextReplayRefused));
        // Standing makes CheckReplay false for this record, so the refused seat is not asked for
        // again on its account.
        if (IVistroPlayerInfo* self = GetSelfVistroInfo()) self->SetStatus(enmUserStatus::Standing);
    } else {
        ShowLocalErrMsg(code);
    }
    LeaveRoom(false);
    FireEvent(&Event::OnReplayFailed, code);
}

void CMainSvrProtocolManagerImp::AutoSitDown() {
    // If a seat is held, nothing is sent: the replay that OnSyncRoomInfoSuccessful starts is the
    // way back to it.
    if (!CheckReplay()) RequestSitDown();
}

void CMainSvrProtocolManagerImp::RequestChangeTable() {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    if (!self) {
        GetNoxLoggerInstance()->OutputTraceLog("RequestChangeTable. SelfVistroInfo is null");
    } else if (self->GetStatus() > enmUserStatus::Ready) {
        GetNoxLoggerInstance()->OutputTraceLog("RequestChangeTable Failed. UIN = %u, Stat = %d", self->GetUIN(),
                                               static_cast<int>(self->GetStatus()));
        return;
    } else if (self->GetStatus() >= enmUserStatus::Seated) {
        // Only a mark for the answer: the old seat is kept until TakeSeat or OnSitDownFailed takes
        // the mark back.
        m_changingTable = true;
    }
    RequestSitDown();
}

void CMainSvrProtocolManagerImp::RequestSitDown() {
    auto* sitDown = GetHandler<ISitdownProtocolHandler>();
    // Null when there is no link; no timer is started then, as no answer could come.
    if (!sitDown) return;
    StartTimer(kSitDownTimer);
    GetNoxLoggerInstance()->OutputTraceLog("Start Sitdown");
    // OnSitDownResult does not take this listener off, so a result that follows a matching notice
    // is still heard.
    sitDown->AddListener<ISitdownProtocolHandlerEvent>(this);
    sitDown->SitDown({.uin = m_loginInfo->GetUIN(),
                      .roomId = m_mixData->GetSceneRoomID(),
                      .playerId = m_playerId,
                      .sitMode = kSitAnywhere});
}

void CMainSvrProtocolManagerImp::OnSitDownResult(const tagSitDownParam& answer) {
    GetNoxLoggerInstance()->OutputTraceLog("OnSitDownResult");
    // Stopped for a matching notice too, so from then on this timer no longer limits the wait for
    // a table.
    StopTimer(kSitDownTimer);
    if (answer.result == tagSitDownParam::kMatching) {
        GetNoxLoggerInstance()->OutputTraceLog("OnSitDownMatching");
        FireEvent(&Event::OnSitDownMatching);
    } else if (answer.result == 0 && answer.tableId >= 0) {
        TakeSeat(answer);
    } else {
        // A result of 0 with a negative table, such as -1, ends here as well, and the failure then
        // carries the code 0.
        GetNoxLoggerInstance()->OutputTraceLog("OnSitDownResult Failed");
        OnSitDownFailed(answer.result, answer.errorText);
    }
}

void CMainSvrProtocolManagerImp::TakeSeat(const tagSitDownParam& answer) {
    EndRecoveryRow();
    // The old table is left before the new numbers are stored. LeaveTableInSilence resets the
    // place in the own record, so run after BuildSelfTableInfo it would wipe out the new seat.
    if (std::exchange(m_changingTable, false)) LeaveTableInSilence(true);
    m_mixData->SetRealRoomID(answer.realRoomId);
    m_seat = answer.seat;
    m_tableId = answer.tableId;
    GetNoxLoggerInstance()->OutputTraceLog("OnSitDownResult OK. RealRoomID = %d, Table = %d, Seat = %d",
                                           answer.realRoomId, m_tableId, m_seat);
    BuildSelfTableInfo();
    FireEvent(&Event::OnSitDownSuccess);
    SendTableToGame();
    if (m_tableId == kNoTable) return;  // a listener has left the room
    BecomeSeated();
    // Tests a single bit of the parameter, so other bits set beside it make no difference.
    if (GetNoxHallInstance()->GetGameParam() & kGameParamAutoReady) RequesetGameReady();
}

void CMainSvrProtocolManagerImp::OnSitDownFailed(int code, const std::string& text) {
    // Cleared on each way out, or the next plain sit-down would be taken for a change of table.
    const bool changingTable = std::exchange(m_changingTable, false);
    if (IsReConnecting()) {
        GiveUpReconnecting();
    } else if (changingTable && code == kSeatRefused) {
        return;  // the player keeps the seat he has
    } else {
        ShowLocalErrMsg(code, text);
    }

    if (changingTable) {
        // A change that fails for another reason than kSeatRefused costs him the old table too,
        // and the listeners hear OnLeaveTable in place of OnSitDownFailed.
        LeaveTableInSilence(true);
    } else {
        FireEvent(&Event::OnSitDownFailed, code);
    }
}

void CMainSvrProtocolManagerImp::BuildSelfTableInfo() {
    ITablePlayerManager* players = GetTablePlayerManager();
    if (!players) return;
    players->SetTableID(m_tableId);
    if (IVistroPlayerInfo* self = players->GetSelfInfo()) self->Place(m_tableId, m_seat, enmUserStatus::Seated);
}

void CMainSvrProtocolManagerImp::SendTableToGame() {
    if (auto* helper = FindHallModule<IGameStartUpHelper>()) helper->SendInitDataToGameInOneStep(m_tableId, m_seat);
}

void CMainSvrProtocolManagerImp::BecomeSeated() {
    // The exchange yields the former status, so the heartbeat starts only on the step into Seated.
    // OnStartGame after a sit-down finds Seated already and changes nothing, and neither does a
    // change of table.
    if (std::exchange(m_enmRoomStatus, RoomStatus::Seated) == RoomStatus::Seated) return;
    StartSayHelloTimer();
    ScheduleLinkProof();
}

void CMainSvrProtocolManagerImp::RequesetGameReady() {
    auto* startGame = GetHandler<IStartGameProtocolHandler>();
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    // The real room id is stored by TakeSeat or OnReplayResponse, so the ready message belongs
    // after one of them.
    if (startGame && self) startGame->StartGame(self->GetUIN(), m_mixData->GetRealRoomID(), self->GetPlayerID());
}

void CMainSvrProtocolManagerImp::OnStartGame() {
    GetNoxLoggerInstance()->OutputTraceLog("CMainSvrProtocolManagerImp  OnStartGame");
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    if (!self) return;
    GetNoxLoggerInstance()->OutputTraceLog("CMainSvrProtocolManagerImp  OnStartGame m_enmRoomStatus:%d",
                                           static_cast<int>(m_enmRoomStatus));
    BecomeSeated();
    m_linkStatistic.GameStart(self->IsVip());
}

void CMainSvrProtocolManagerImp::OnStandUpResult(int16_t result) {
    // Any other result leaves him seated, and no event is fired.
    if (result == 0) LeaveTableInSilence(true);
}

// Tells the game and resets the own record, but leaves m_seat, m_tableId, the room status and the
// heartbeat as they are, since he stays in the room. Without an own record nothing happens, and
// the event is not fired either.
void CMainSvrProtocolManagerImp::LeaveTableInSilence(bool fireEvent) {
    const IVistroPlayerInfo* leaving = GetSelfVistroInfo();
    if (!leaving) return;
    GetNoxLoggerInstance()->OutputTraceLog("LeaveTableInSilence. UIN = %u", leaving->GetUIN());
    TellGame(GameCommand::PlayerExit, leaving->GetUIN());
    // The game may have answered by leaving the room, and the record with it.
    if (IVistroPlayerInfo* self = GetSelfVistroInfo()) self->Place(kNoTable, kNoSeat, enmUserStatus::Standing);
    if (fireEvent) FireEvent(&Event::OnLeaveTable);
}

}  // namespace LxGame
