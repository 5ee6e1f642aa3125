// The game hub. It owns all of the game logic, answers the screens through IGameLogic, and is the game's only door to
// the hall. Main thread only.
#pragma once

#include <memory>

#include "game/hub/game_logic.h"
#include "game/hub/listener_list.h"
#include "game/hub/lobby/login_progress.h"
#include "game/hub/lobby/purchases.h"
#include "game/hub/nox_exchange.h"
#include "game/round/controllers/balance_ctrl.h"
#include "game/round/controllers/call_ctrl.h"
#include "game/round/controllers/deal_ctrl.h"
#include "game/round/controllers/give_card_ctrl.h"
#include "game/round/controllers/ming_pai_ctrl.h"
#include "game/round/controllers/other_ctrl.h"
#include "game/round/controllers/rise_ctrl.h"
#include "game/round/controllers/rob_ctrl.h"
#include "game/round/jump_scene_mgr.h"
#include "game/round/table_sync.h"
#include "game/sound/sound_mgr.h"
#include "hall/api/modules/game_process.h"
#include "hall/api/modules/module_impl.h"
#include "hall/api/sdk_hall_event.h"
#include "hall/api/users/user_manager.h"

namespace LxGame {
class ISDKHall;
}

namespace KT4PDDZ_NAMESPACE {

// Requests from the screens come in through IGameLogic and leave by m_hall, m_channel or
// m_gameProcess. Answers come back through the event interfaces, which AddSinks subscribes, and go
// on as events on the bus, calls to registered listeners or values in the settings. The event
// interfaces are private bases and the overrides are private members, so callers work through the
// IGameLogic pointer from sharedNetManager, not through this class.
class VADNetManager final
    : public LxGame::TEventProducerImpl<LxGame::TModuleImplNoInit<LxGame::ICardsGameLogic, VADNetManager>>,
      public IGameLogic,
      private CEvtProducer,
      private LxGame::TEventImpl<LxGame::IGameProcessEvent>,
      private LxGame::TEventImpl<LxGame::IUserManagerEvent>,
      private LxGame::TEventImpl<LxGame::IUserManagerTrusteeEvent>,
      private LxGame::TEventImpl<LxGame::IUserManagerLocalUserInfoEvent>,
      private LxGame::TEventImpl<LxGame::ISDKHallEvent>,
      private LxGame::TEventImpl<LxGame::IGameMsgEvent>,
      private LxGame::TEventImpl<LxGame::IPreTransformGetMessageEvent> {
public:
    // Made on first use.
    static IGameLogic* sharedNetManager();
    // Finalises and destroys the hub; the next use makes a fresh one.
    static void purgeSharedNetManager();

private:
    // Life cycle: net_manager.cpp.
    VADNetManager() = default;
    // Has to be called separately, since sharedNetManager just constructs the hub. The hall
    // runtime starts first because AddSinks subscribes to the modules it found. When a controller
    // or the event bus refuses to start, Finalize undoes the rest and m_running stays false.
    void Initialize() override;
    // Also runs after a start that failed halfway, and purgeSharedNetManager calls it again on a
    // hub that may already be finalised. Null checks on the hall pointers and the flag inside each
    // controller make the repeated steps do nothing. Sinks are removed before StopHallRuntime,
    // which clears the pointers that RemoveSinks needs.
    void Finalize() override;
    // The notice goes out before the hall is paused, and OnResume restores the hall before sending
    // its own, so both are sent outside the pause.
    void OnPause() override;
    void OnResume() override;

    // Returns early without a factory or an application object. The hall pointers then stay null,
    // and the requests that test them do nothing.
    void StartHallRuntime();
    // Needs m_hall and reads m_channel, so StartHallRuntime queries the channel earlier. The
    // exchange gets its channel, auth type and site before SetGamePtr hands it to the hall. A
    // failed hall start is just recorded in m_hallStarted; the rest of the setup still runs.
    void StartHallFacade();
    // The borrowed pointers are cleared before the application object is released, so a request
    // made while the hall winds down finds null and not a module that is going away.
    void StopHallRuntime();
    // A new subscription here needs its counterpart in RemoveSinks, or the hall module would keep
    // a pointer to the hub after Finalize.
    void AddSinks();
    void RemoveSinks();
    // Runs in Initialize as well as in Finalize, so a listener registered before Initialize is
    // dropped and has to register again afterwards.
    void ClearListeners();
    // Stops at the first controller that refuses. If m_call, the sixth, fails, m_rob and those
    // after it are left untouched, and FinalizeModules undoes the first six.
    bool InitModules();
    // The round controllers and the seats stop in the reverse of their start order. The clock, the
    // sound and the jump scene come last, so the controllers can still use them while they stop.
    void FinalizeModules();

    CEvtProcesser* GetEvtProcesser() override { return &m_bus; }
    CClock* GetClock() override { return &m_clock; }
    CSoundMgr* GetSoundMgr() override { return &m_sound; }
    CUserInfoMgr* GetUserInfoMgr() override { return &m_seats; }
    CGameInfoMgr* GetGameInfoMgr() override { return &m_gameInfo; }
    // Null before Initialize, after Finalize and when the hall lacks the module, as is
    // GetGameProcess. The getters above return members that live as long as the hub.
    LxGame::IUserManager* GetUserMgr() override { return m_userManager; }
    LxGame::IGameProcess* GetGameProcess() override { return m_gameProcess; }

    // OnGameSDKEvent reports here a message whose header can be read but which does not parse as a
    // whole. The empty body means that it goes no further.
    void OnErrorMsg(const LxGame::TCMD_HEADER& /*message*/, const char* /*where*/, long /*code*/) override {}
    void OnErrorLogic(const char* /*text*/, long /*code*/) override {}

    // Each list has one source: OnOtherMsg feeds this one, OnGameMsg the game listeners with what
    // m_table leaves over, and OnGameSDKEvent the SDK listeners.
    void RegOtherMessageListener(IOtherMsgListener& listener) override { m_otherListeners.Add(listener); }
    void UnRegOtherMessageListener(IOtherMsgListener& listener) override { m_otherListeners.Remove(listener); }
    void RegGameMessageListener(IGameMessageListener& listener) override { m_gameListeners.Add(listener); }
    void UnRegGameMessageListener(IGameMessageListener& listener) override { m_gameListeners.Remove(listener); }
    void RegSDKEvtListener(ISDKEvtListener& listener) override { m_sdkListeners.Add(listener); }
    void UnRegSDKEvtListener(ISDKEvtListener& listener) override { m_sdkListeners.Remove(listener); }

    // Requests at the table: net_manager_table.cpp.
    void SendSDKGameMsg(LxGame::MsgBytes /*message*/) override {}
    void SendGameMsg(LxGame::MsgBytes message) override;
    void SendChatMsg(LxGame::MsgBytes message) override;
    void SendOtherMsg(long type, LxGame::MsgBytes message) override;
    void InitBeforeDeal() override { m_table.InitBeforeDeal(); }
    bool IsLocalChair(Chair chair) override { return chair == m_seats.GetLocalChair(); }
    bool IsViewChairEnemy(ViewChair view) override;
    // IsSeat is tested first because LandlordView may itself be no seat while no landlord is
    // known, and two values that are no seat could otherwise match.
    bool IsViewChairDizhu(ViewChair view) override { return IsSeat(view) && view == LandlordView(); }
    Chair GetChairPreTurn(Chair chair) override;
    Chair GetChairNextTurn(Chair chair) override;
    void RequestExitGame() override;
    void RequestExitToEnterAgain() override;
    void SetGameReady() override;
    // A new game is asked for as a change of table through the hall's own request.
    // ChangeTableRequest differs: it sends a message of the game protocol.
    void StartGame() override { DoChangeTable(); }
    void DoChangeTable() override;
    void ChangeTableRequest() override;
    // Both pairs of calls end in the same answer message, which carries the choice but not which
    // pair it came from.
    void RecommandJumpRequest() override { AnswerRecommendation(true); }
    void RecommandJumpCancelRequest() override { AnswerRecommendation(false); }
    void RecommandJumpActAccept() override { AnswerRecommendation(true); }
    void RecommandJumpActClose() override { AnswerRecommendation(false); }
    void DealEnd() override;
    void CallRequest(bool call) override;
    void RobRequest(bool rob) override;
    void RiseRequest(bool rise) override;
    void MingpaiRequest() override;
    void GiveCard(int button) override;
    void TrusteeRequest() override { RequestTrustee(true); }
    void TrusteeCancelRequesr() override;
    void SendSoundRequest(int phraseIndex, std::string_view text) override;

    void AnswerRecommendation(bool accept);
    void RequestTrustee(bool on);
    // Worked out anew on each call, so it follows a change of the landlord's chair or of the
    // seating.
    ViewChair LandlordView() { return m_seats.ViewOf(m_gameInfo.GetGameStatusClient()->landlordChair); }

    // News from the table: net_manager_table_events.cpp.
    void OnGameSDKEvent(LxGame::MsgBytes message) override;
    void OnGameMsg(LxGame::MsgBytes message) override;
    void OnOtherMsg(LxGame::MsgBytes message) override;
    // The game has a chat of its own and takes none from the hall.
    void OnPreTransformGetChatMsg(LxGame::MsgBytes /*message*/, long* accept) override { *accept = 0; }
    void OnNotifyBaseInfo(LxGame::MsgBytes message) override;
    void OnGameStart() override { FireEvt(&IEvtGameProcess::OnGameStart); }
    void OnGameEnd(LxGame::MsgBytes message) override;
    void OnUserEnter(uint32_t uin, bool isPlayer) override;
    void OnUserExit(uint32_t uin) override;
    void OnPlayerReady(uint32_t uin) override;
    void OnChangeTrustee(int8_t chair, int32_t status) override;
    void OnLocalUserExit() override { ClearGame(); }
    void ClearGame();

    // Requests to the hall, and its answers: net_manager_hall.cpp.
    void Login(const char* account, const char* password, unsigned flags) override;
    void LoginOut() override;
    void CancelLogin() override;
    void SendVerifyCode(const char* code) override;
    void RefreshVerifyCode() override;
    void ReportStatisticInfo(tagStatisticInfo* info) override;
    void RequsetEnterGame(int sceneId) override;
    void RequestBuy(int goodsIndex, float price, bool flag, unsigned count, uint32_t uin) override;
    void RequestMoneyByUserID(uint32_t uin) override { Query(LxGame::kQueryMoney, uin); }
    void RequestVipInfoByUserID(uint32_t uin) override { Query(LxGame::kQueryVipNick, uin); }
    void RequestUserDetails(uint32_t uin) override { Query(LxGame::kQueryPlayerDetail, uin); }
    void RequestUserBgDetails(uint32_t uin) override;
    void ResFetchMissionStatus() override;
    void ResSubmitMisson() override;
    // True when the hall was found but its own start failed. A hall that is missing altogether
    // does not count as damaged.
    bool HasDamagedFiles() override { return m_hall && !m_hallStarted; }
    void ConnectProxyAgain() override;
    bool IsProxyGivenUp() const override { return m_proxyGivenUp; }

    // The account is accepted, but the login is not over: Complete follows from checkLoginDone
    // once m_login has all it waits for.
    void AuthSuccess() override { FireLogin(ENM_LOGIN_RESULT::Authenticated); }
    void AuthFailure(bool networkError, const char* text) override;
    void AuthVerifyCode(const LxGame::VerifyCodeData* data) override;
    void OnConnDisconnect(LxGame::eumCONNTYPE link) override;
    void OnConnectFailed(LxGame::eumCONNTYPE link) override;
    void OnProxyConnect(bool connected) override;
    void OnGetLumoBaseInfoSuccess() override;
    void OnGetLumoBaseInfoFailed(int /*code*/) override { FireLogin(ENM_LOGIN_RESULT::Failed); }
    // Adds nothing to m_login and merely checks again whether the login is complete.
    void OnGetSceneOnlineInfo() override { checkLoginDone(); }
    void OnGetGameOnlineNumber(const LxGame::_tagGameOnlineNum* numbers) override;
    void OnGetGamePrivateCfgInfo() override;
    void OnGetStuffFailed(int /*code*/) override { FireLogin(ENM_LOGIN_RESULT::Failed); }
    void OnResponseQuery(int kind, bool ok, uint32_t uin, const LxGame::UserQueryAnswer& answer) override;
    void OnEnterRoomSuccess() override { FireEvt(&IEvtRoom::OnRoomEvent, ENM_ROOM_EVENT::Entered); }
    void OnEnterRoomFailed() override { FireEvt(&IEvtRoom::OnRoomEvent, ENM_ROOM_EVENT::EnterFailed); }
    void OnLeaveRoom() override;
    void OnSitDownSuccess() override { FireEvt(&IEvtSitDown::OnSitDownEvent, ENM_SITDOWN_EVENT::Seated, 0); }
    void OnSitDownFailed(int code) override;
    void OnReplaySuccess() override { FireEvt(&IEvtUserMgr::OnReplaySuccess); }
    void OnEndReconnecting(bool ok) override;
    void OnReplayFailed() override { FireEvt(&IEvtUserMgr::OnReplayFailed); }
    void OnCallGameUICmd(LxGame::eumCALLGAMEUICMD command, const char* text) override;
    void OnResponseBuyResult(int result) override { m_purchases.OnBuyResult(result); }
    void OnResponseFetchMissionStatus(const LxGame::_CRspFetchMissionStatus* answer) override;
    void OnResponseMissionComplete(const LxGame::_CNotifyMissionComplete* notice) override;

    void Query(LxGame::UserQueryKind kind, uint32_t uin);
    void FireLogin(ENM_LOGIN_RESULT result, const LoginDetail& detail = {});
    void checkLoginDone();
    static void ParserUpdateInfo();

    // The hall's modules, borrowed from its application object between Initialize and Finalize.
    LxGame::IGameObject* m_application = nullptr;
    LxGame::IUserManager* m_userManager = nullptr;
    LxGame::IGameProcess* m_gameProcess = nullptr;
    LxGame::ISDKHall* m_hall = nullptr;
    LxGame::IMsgChannel* m_channel = nullptr;
    std::unique_ptr<CNoxExchange> m_exchange;

    ListenerList<IOtherMsgListener> m_otherListeners;
    ListenerList<IGameMessageListener> m_gameListeners;
    ListenerList<ISDKEvtListener> m_sdkListeners;

    CGameInfoMgr m_gameInfo;
    CEvtProcesser m_bus;
    CClock m_clock;
    CSoundMgr m_sound;
    CJumpSceneMgr m_jumpScene;
    CUserInfoMgr m_seats;
    CLogicCtrlDeal m_deal;
    CLogicCtrlCall m_call;
    CLogicCtrlRob m_rob;
    CLogicCtrlRise m_rise;
    CLogicCtrlGiveCard m_giveCard;
    CLogicCtrlMingPai m_mingPai;
    CLogicCtrlOther m_other;
    CLogicCtrlBalance m_balance;
    // Declared after the controllers whose addresses it takes. Members are destroyed in reverse
    // order, so it goes before them.
    CTableSync m_table{*this, {&m_deal, &m_call, &m_rob, &m_rise, &m_giveCard, &m_mingPai}};
    bool m_running = false;       // the modules above are initialised
    bool m_hallStarted = false;   // with every file that it needs
    bool m_proxyGivenUp = false;  // the hall gave up the proxy's link, and has not made it since

    LoginProgress m_login;
    // Its bridge opens before the controllers start and closes after the hall has stopped.
    lobby::Purchases m_purchases{*this};
};

}  // namespace KT4PDDZ_NAMESPACE

using KT4PDDZ_NAMESPACE::VADNetManager;
