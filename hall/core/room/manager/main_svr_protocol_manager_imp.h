// The main-server manager. Its sequence: connect; log in, register, enter and synchronise in one burst; then rejoin a
// running table (replay) or wait to be asked for a seat. A link lost after that is rebuilt the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "hall/api/timer_manager.h"
#include "hall/core/room/events/call_player_message_dispatcher.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/room/protocol/login_handlers.h"
#include "hall/core/room/protocol/player_handlers.h"
#include "hall/core/room/protocol/room_handlers.h"
#include "hall/core/room/protocol/seat_handlers.h"
#include "hall/core/room/protocol/table_handlers.h"
#include "hall/core/room/room_type_adapter.h"
#include "hall/transport/statistics/main_svr_link_statistic.h"

namespace LxGame {

class ILumoLoginInfo;
class IMixDataManager;
struct ServerAddress;

class CMainSvrProtocolManagerImp final
    : public KOR::IEventProducerImpl<IMainSvrProtocolManagerEvent, IMainSvrProtocolManager>,
      public IEventImpl<IBaseProtocolHandlerEvent>,
      public IEventImpl<ILoginMainSvrProtocolHandlerEvent>,
      public IEventImpl<IEnterRoomProtocolHandlerEvent>,
      public IEventImpl<ISynchronizeRoomInfoProtocolHandlerEvent>,
      public IEventImpl<ISitdownProtocolHandlerEvent>,
      public IEventImpl<IStandUpProtocolHandlerEvent>,
      public IEventImpl<IReplayProtocolHandlerEvent>,
      public IEventImpl<INotifyCallPlayerProtocolHandlerEvent>,
      public IEventImpl<IHelloProtocolHandlerEvent>,
      public IEventImpl<IReceiveTableNotifyEventProtocolHandlerEvent>,
      public ITimerEventHandler,
      public IEventImpl<IBookRouterProtocolHandlerEvent> {
public:
    using LinkFactory = std::function<std::unique_ptr<IBaseProtocolHandler>()>;

    // Speaks through a packet connection of the net manager.
    CMainSvrProtocolManagerImp();
    explicit CMainSvrProtocolManagerImp(LinkFactory makeLink);
    ~CMainSvrProtocolManagerImp() override;

    bool Initialize() override;
    void Unitialize() override;

    void StartConnectToMainServer() override;
    void RequestBookRouter(uint32_t uin, uint16_t serverId) override;
    void LeaveRoom(bool fireEvent) override;
    void LeaveRoomToEnterAgain() override;
    void AutoSitDown() override;
    void RequestChangeTable() override;
    void RequesetGameReady() override;
    void LeaveTable(bool fireEvent) override { LeaveTableInSilence(fireEvent); }
    void OnStartGame() override;
    void OnExitGame() override { m_linkStatistic.GameEnd(); }
    void EnterInterrupt() override;
    void LeaveInterrupt() override;
    bool IsReConnecting() const override { return m_enmRoomStatus == RoomStatus::Reconnecting; }
    void DoSimulatorDisconnect() override;
    IRoomTypeAdapter* GetRoomTypeAdapter() override { return m_roomType.get(); }
    IProtocolHandler* GetMainServerProtocolHandler(eumMAINSVRPROTOCOL kind) override;

private:
    using Event = IMainSvrProtocolManagerEvent;

    enum class RoomStatus {
        Idle,
        Entering,  // connecting, entering, or in the room without a seat
        Seated,    // the heartbeat runs
        Reconnecting,
    };

    // The answers that have arrived on the current connection.
    struct Progress {
        bool loggedIn = false;
        bool entered = false;
        bool synchronised = false;
        bool replayAsked = false;  // and not answered yet
    };

    // What a lost link leads to.
    enum class AfterLoss { Nothing, RetryEntry, GiveUp, ResumeReconnect, Reconnect };

    // Hands, or rooms with no hand to ask back, got back after a lost link, and how they held.
    struct Recovery {
        bool onTrial = false;        // the hand is back, and its link has not proved itself yet
        uint32_t backAt = 0;         // when the hand came back
        int unheld = 0;              // links lost on trial, one after another
        uint32_t lostAt = 0;         // when the last of them was lost
        bool enteringAgain = false;  // the table left the room at a lost link, and the next entry goes on with the row
        bool roomOnly = false;       // what is on trial is the room alone, with no hand in it
        std::optional<uint32_t> roomsLostSince;  // the first loss of a row of rooms got back that did not hold
    };

    enum Timer : unsigned {
        eumTimerProtocolHello = 100,
        kConnectTimer = 102,
        kEnterRoomTimer = 103,
        kProveLinkTimer = 108,  // one heartbeat of a hand got back on trial
        kReplayTimer = 110,
        kSitDownTimer = 111,
        kTryConnectTimer = 120,
    };

    // Set-up and timers: main_svr_protocol_manager_imp.cpp.
    bool OpenLink();
    void StartTimer(Timer timer);
    void StartTimer(Timer timer, uint32_t milliseconds);
    static void StopTimer(Timer timer);
    void StopAllTimers();
    void OnTimer(unsigned id) override;
    void OnEnterRoomTimeOut();
    void GiveUpEntering();
    uint32_t EnterRoomLimitMs() const { return 3 * m_timeOutMs / 2; }
    uint32_t RowLapseMs() const { return 3 * m_timeOutMs; }
    uint32_t RoomRowLimitMs() const { return 3 * m_timeOutMs; }
    void OnSeatTimeOut(Timer timer);
    uint32_t ElapsedSinceStart() const;
    void OnNotifyCallPlayer(const tagNotifyCallPlayerParam& notice) override;

    // The connection and its heartbeat: connecting.cpp.
    void ConnectToMainServer();
    void ConnectTo(const ServerAddress& address);
    void Disconnect();
    void RetryConnection();
    void RetryAfterDrop();
    bool IsReconnectLinkShort() const;
    void ResumeReconnecting();
    AfterLoss ChooseAfterLoss() const;
    void RetryEntry();
    bool IsLastLossOnTrial() const;
    void NoteLossOnTrial();
    void StartRecoveryTrial();
    void StartRoomTrial();
    bool HasRoomHeld() const;
    void EndRecoveryRow();
    void GiveUpRecovering();
    uint32_t PauseBeforeNextLink() const;
    void OnConnConnected(bool connected, int error) override;
    void OnConnMainSvrFailed(int code);
    void GiveUpConnecting(int code);
    void OnRouteResult(uint32_t result) override;
    void OnConnDisConnect() override;
    void OnReleaseConn() override {}
    bool CheckNeedReConnect() const;
    void StartReConnecting();
    void EndFailedReconnect();
    void GiveUpReconnecting();
    void SayHello(bool afterInterrupt);
    void StartSayHelloTimer();
    void ScheduleLinkProof();
    void ProveLink();
    void StopSayHelloTimer();
    void OnSayHelloResult(const tagResponseHelloParam& answer, bool afterInterrupt) override;
    void OnSayHelloReponseTimeOut(bool afterInterrupt) override;

    // Into the room and out of it: entering.cpp.
    void StartEnterRoom();
    void StartSynRoominfo();
    void OnLoginSuccessful(const tagResponseLoginParam& answer) override;
    void OnLoginFailed(int code) override;
    void OnEnterRoomSuccessful(const tagResponseEnterRoomParam& answer) override;
    void OnEnterRoomFailed(const tagResponseEnterRoomParam& answer) override;
    void OnSyncRoomInfoSuccessful(const tagResponseSyncRoomInfoParam& answer) override;
    void OnSyncRoomInfoExtendSuccessful(const tagResponseSyncRoomInfoExtendParam& message) override;
    void OnSynRoomInfoFailed(int code);
    void ProcessEnterRoomFailed();
    void Leave(bool fireEvent);
    void SendLeaveRoomAndLogout();
    void ClearRoomData();

    // The seat: seating.cpp.
    static bool CheckReplay();
    void StartReplay();
    void OnReplayResponse(const tagResponseReplayParam& answer) override;
    void OnReplayFailed(int code);
    void RequestSitDown();
    void OnSitDownResult(const tagSitDownParam& answer) override;
    void TakeSeat(const tagSitDownParam& answer);
    void OnSitDownFailed(int code, const std::string& text = {});
    void BuildSelfTableInfo();
    void SendTableToGame();
    void BecomeSeated();
    void OnStandUpResult(int16_t result) override;
    void LeaveTableInSilence(bool fireEvent);
    void OnNotifyGameEvent(const tagNotifyGameEventParam& block) override;

    LinkFactory m_makeLink;
    // While there is a link, the three members after it are set too.
    std::unique_ptr<IBaseProtocolHandler> m_link;
    std::unique_ptr<CRoomTypeAdapter> m_roomType;
    ILumoLoginInfo* m_loginInfo = nullptr;
    IMixDataManager* m_mixData = nullptr;
    std::map<eumMAINSVRPROTOCOL, std::unique_ptr<IProtocolHandler>> m_handlers;
    CCallPlayerMessageDispatcherImp m_callPlayerDispatcher;
    CMainSvrLinkStatistic m_linkStatistic;

    RoomStatus m_enmRoomStatus = RoomStatus::Idle;
    Progress m_progress;
    int16_t m_playerId = kNoPlayerId;
    int16_t m_tableId = kNoTable;
    uint8_t m_seat = kNoSeat;
    bool m_changingTable = false;
    uint32_t m_startTick = 0;                     // of the current connect or reconnect
    std::optional<uint32_t> m_reconnectLinkedAt;  // while the link that a reconnect made is up
    std::optional<uint32_t> m_dialledAt;          // when the last link was dialled
    Recovery m_recovery;
    uint32_t m_timeOutMs = 0;
    int m_addressTries = 0;
};

}  // namespace LxGame
