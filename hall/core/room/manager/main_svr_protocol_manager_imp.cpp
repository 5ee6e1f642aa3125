// The manager's set-up, its table of handlers and its timers.
#include "hall/core/room/manager/main_svr_protocol_manager_imp.h"

#include "hall/api/lumo_login_info.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/config/xml_settings.h"
#include "hall/core/room/protocol/room_notify_handler.h"
#include "hall/core/room/protocol/table_handlers.h"
#include "hall/transport/net/net_manager.h"
#include "hall/transport/packet/base_protocol_handler_imp.h"

namespace LxGame {
namespace {

// Opens and closes the manager's link, makes its protocol handlers on demand, and turns timer
// ticks into retries or failures. Initialize opens the link through m_makeLink; after that
// GetMainServerProtocolHandler creates a handler at its first use, registers it with the link and
// keeps it in m_handlers. Timers start only while there is a link, and OnTimer passes each known
// id to its method. A time-out while entering or sitting down weighs the age of the whole attempt
// against a limit, then either connects again or reports a failure.
constexpr int kDefaultTimeOutMs = 20000;
constexpr uint32_t kTryConnectMs = 200;

// The one of `Handlers` that is of that kind, or null.
template <class... Handlers>
std::unique_ptr<IProtocolHandler> CreateOfKind(eumMAINSVRPROTOCOL kind) {
    // The fold below compares the kind with each listed type in turn. With no match the pointer
    // stays null; if two types shared a kKind, the later one would win.
    std::unique_ptr<IProtocolHandler> handler;
    ((kind == Handlers::kKind ? handler.reset(new Handlers) : void()), ...);
    return handler;
}

// A handler class can be reached only if it is listed here. For other kinds
// GetMainServerProtocolHandler returns null.
std::unique_ptr<IProtocolHandler> CreateHandler(eumMAINSVRPROTOCOL kind) {
    return CreateOfKind<CLoginMainSvrProtocolHandlerImp, CHelloProtocolHandlerImp, CEnterRoomProtocolHandlerImp,
                        CSynchronizeRoomInfoProtocolHandlerImp, CRegisterPlayerProtocolHandlerImp,
                        CSitdownProtoclHandlerImp, CStandUpProtocolHandlerImp, CRecevieRoomNotifyDataProtocolHandlerImp,
                        CReceiveTableNotifyEventProtocolHandler, CSendGameMessageProtocolHandlerImp,
                        CStartGameProtocolHandlerImp, CReplayProtocolHandlerImp, CKickPlayerProtocolHandlerImp,
                        CLeaveRoomProtocolHandlerImp, CNotifyCallPlayerProtocolHandlerImp, CTalkOnTableProtocolHandler,
                        CBookRouterProtocolHandler>(kind);
}

}  // namespace

CMainSvrProtocolManagerImp::CMainSvrProtocolManagerImp()
    : CMainSvrProtocolManagerImp([] { return std::make_unique<CBaseProtocolHandlerImp>(); }) {}

CMainSvrProtocolManagerImp::CMainSvrProtocolManagerImp(LinkFactory makeLink) : m_makeLink(std::move(makeLink)) {}

CMainSvrProtocolManagerImp::~CMainSvrProtocolManagerImp() {
    // Does nothing if the manager was closed before, as Unitialize returns at once without a link.
    Unitialize();
}

bool CMainSvrProtocolManagerImp::Initialize() {
    // With the link already open this gives false and leaves the link as it is, so false does not
    // always mean that there is none.
    const bool opened = !m_link && OpenLink();
    // Zero means not read yet. With the default of 20000 ms an entry is retried for up to 30000 ms
    // and a replay or sit-down for up to 40000 ms.
    if (m_timeOutMs == 0) m_timeOutMs = CDynamicConfig::GetIntFromNOX("ProtocolTimeout", "value", kDefaultTimeOutMs);
    m_linkStatistic.Initialize();
    return opened;
}

bool CMainSvrProtocolManagerImp::OpenLink() {
    auto* netManager = FindHallModule<INetManager>();
    // Both interfaces are fetched before the link exists, so code that has found m_link set can
    // use them without a test of its own.
    if (!netManager || !QueryInterfaceEx(m_loginInfo) || !QueryInterfaceEx(m_mixData)) return false;

    m_callPlayerDispatcher.Initialize();
    m_roomType = std::make_unique<CRoomTypeAdapter>();
    m_roomType->Initialize();

    GetNoxLoggerInstance()->OutputTraceLog("CMainSvrProtocolManagerImp AddEventHandler IBaseProtocolHandlerEvent");
    m_link = m_makeLink();
    m_link->AddListener<IBaseProtocolHandlerEvent>(this);
    m_link->Initialize(netManager);
    // Handlers can be had only once m_link is set. These three listeners are added once per link,
    // while those for login, entry and synchronisation are added at each attempt.
    GetHandler<INotifyCallPlayerProtocolHandler>()->AddListener<INotifyCallPlayerProtocolHandlerEvent>(this);
    GetHandler<IStandUpProtocolHandler>()->AddListener<IStandUpProtocolHandlerEvent>(this);
    GetHandler<IReceiveTableNotifyEventProtocolHandler>()->AddListener<IReceiveTableNotifyEventProtocolHandlerEvent>(
        this);
    return true;
}

// The handlers' listener lists go with the handlers.
void CMainSvrProtocolManagerImp::Unitialize() {
    if (!m_link) return;
    m_callPlayerDispatcher.Finalize();
    StopAllTimers();

    GetNoxLoggerInstance()->OutputTraceLog("CMainSvrProtocolManagerImp RemoveEventHandler IBaseProtocolHandlerEvent");
    m_link->RemoveListener<IBaseProtocolHandlerEvent>(this);
    // The link was given plain pointers, so they are withdrawn before clear() destroys the
    // handlers.
    for (const auto& [kind, handler] : m_handlers) m_link->UnregisterProtocolHandler(handler.get());
    m_handlers.clear();
    m_link.reset();
    m_roomType->Finalize();
    m_roomType.reset();
    m_enmRoomStatus = RoomStatus::Idle;
}

IProtocolHandler* CMainSvrProtocolManagerImp::GetMainServerProtocolHandler(eumMAINSVRPROTOCOL kind) {
    if (!m_link) return nullptr;
    // The pointer handed out is still owned by m_handlers and dies in Unitialize, so callers must
    // not delete it or keep it beyond that.
    if (const auto held = m_handlers.find(kind); held != m_handlers.end()) return held->second.get();

    std::unique_ptr<IProtocolHandler> handler = CreateHandler(kind);
    if (!handler) return nullptr;
    m_link->RegisterProtocolHandler(handler.get());
    // Moving the unique_ptr into the map does not move the handler itself, so the pointer
    // registered above stays good.
    return m_handlers.emplace(kind, std::move(handler)).first->second.get();
}

void CMainSvrProtocolManagerImp::OnNotifyCallPlayer(const tagNotifyCallPlayerParam& notice) {
    m_callPlayerDispatcher.NotifyCallPlayer(notice);
}

void CMainSvrProtocolManagerImp::StartTimer(Timer timer) {
    StartTimer(timer, timer == kTryConnectTimer ? kTryConnectMs : m_timeOutMs);
}

void CMainSvrProtocolManagerImp::StartTimer(Timer timer, uint32_t milliseconds) {
    ITimerManager* timers = GetTimerManager();
    // Without a link the request is dropped silently, so a closed manager starts no new timers.
    if (timers && m_link) timers->AddTimer(timer, milliseconds, this);
}

void CMainSvrProtocolManagerImp::StopTimer(Timer timer) {
    if (ITimerManager* timers = GetTimerManager()) timers->DeleteTimer(timer);
}

void CMainSvrProtocolManagerImp::StopAllTimers() {
    StopSayHelloTimer();
    for (const Timer timer : {kConnectTimer, kTryConnectTimer, kEnterRoomTimer, kReplayTimer, kSitDownTimer}) {
        StopTimer(timer);
    }
}

void CMainSvrProtocolManagerImp::OnTimer(unsigned id) {
    switch (id) {
        case eumTimerProtocolHello:
            GetNoxLoggerInstance()->OutputTraceLog("Timer eumTimerProtocolHello sayHello");
            // No heartbeat is sent during an interrupt, though its timer may go on ticking.
            if (!GetNoxHallInstance()->IsInInterrupt()) SayHello(false);
            break;
        case kProveLinkTimer: ProveLink(); break;
        case kConnectTimer: OnConnMainSvrFailed(kMainSvrConnectTimeOut); break;
        case kTryConnectTimer: ConnectToMainServer(); break;
        case kEnterRoomTimer: OnEnterRoomTimeOut(); break;
        case kReplayTimer:
        case kSitDownTimer: OnSeatTimeOut(static_cast<Timer>(id)); break;
        default: GetNoxLoggerInstance()->OutputTraceLog("Timer Timeout . TimerID = %d", id);
    }
}

// The whole sequence is tried again for as long as the attempt is younger than one and a half time-outs.
void CMainSvrProtocolManagerImp::OnEnterRoomTimeOut() {
    StopTimer(kEnterRoomTimer);
    // With a time-out of 20000 ms the limit is 30000: a timer that runs out 22000 ms after the
    // start leads to a retry, one at 42000 ms to giving up.
    if (ElapsedSinceStart() < EnterRoomLimitMs()) {
        // Before the login is answered there is no player id to log out with.
        if (m_progress.loggedIn) SendLeaveRoomAndLogout();
        RetryConnection();
    } else {
        GiveUpEntering();
    }
}

// The failure names the first answer that did not come.
void CMainSvrProtocolManagerImp::GiveUpEntering() {
    // The tests follow the order of the burst. If the login was answered and the entry was not,
    // the result is kMainSvrEnterRoomTimeOut, whatever else is missing.
    if (!m_progress.loggedIn) {
        OnLoginFailed(kMainSvrNoAnswer);
    } else if (!m_progress.entered) {
        OnEnterRoomFailed({.result = kMainSvrEnterRoomTimeOut});
    } else if (m_progress.replayAsked) {
        OnReplayFailed(kMainSvrNoAnswer);
    } else {
        OnSynRoomInfoFailed(kMainSvrNoAnswer);
    }
}

// The same for a replay or a sit-down, up to two time-outs.
void CMainSvrProtocolManagerImp::OnSeatTimeOut(Timer timer) {
    StopTimer(timer);
    if (ElapsedSinceStart() < 2 * m_timeOutMs) {
        SendLeaveRoomAndLogout();
        RetryConnection();
    } else if (timer == kReplayTimer) {
        OnReplayFailed(kMainSvrNoAnswer);
    } else {
        OnSitDownFailed(kMainSvrNoAnswer);
    }
}

uint32_t CMainSvrProtocolManagerImp::ElapsedSinceStart() const {
    // Unsigned subtraction stays right when the tick counter wraps: from 4294967000 to 704 it
    // gives 1000.
    return SystemAPI().GetCurrentTime() - m_startTick;
}

}  // namespace LxGame
