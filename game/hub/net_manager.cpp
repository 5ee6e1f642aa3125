#include "game/hub/net_manager.h"

#include <algorithm>
#include <initializer_list>

#include "game/hub/timers/timer_manager.h"
#include "game/round/messages/requests.h"
#include "game/settings/game_constants.h"
#include "hall/api/file_mgr.h"
#include "hall/api/modules/timer_manager_proxy.h"
#include "hall/api/sdk_hall.h"
#include "platform/engine/resources/file_paths.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

using LxGame::FindGameModule;

constexpr LxGame::enmAuthType kAuthType = LxGame::enmAuthType::Embedded;
constexpr uint32_t kGameParam = 130;
constexpr const char* kPlatformName = "Default";
constexpr int kCapabilities = 1;

// Never destroyed at exit: exit() may come on another thread (the host's, on a signal) while a frame still uses the
// hub.
std::unique_ptr<VADNetManager>& g_hub = *new std::unique_ptr<VADNetManager>;

}  // namespace

IGameLogic* VADNetManager::sharedNetManager() {
    if (!g_hub) g_hub.reset(new VADNetManager);
    return g_hub.get();
}

void VADNetManager::purgeSharedNetManager() {
    if (g_hub) g_hub->Finalize();
    g_hub.reset();
}

void VADNetManager::Initialize() {
    StartHallRuntime();
    ClearListeners();
    AddSinks();
    m_purchases.OpenBridge();
    m_running = InitModules() && InitEvtProducer(m_bus);
    if (!m_running) Finalize();
}

void VADNetManager::Finalize() {
    m_running = false;
    FinalizeEvtProducer();
    FinalizeModules();
    RemoveSinks();
    ClearListeners();
    StopHallRuntime();
    m_purchases.CloseBridge();
}

void VADNetManager::OnPause() {
    if (!m_hall) return;
    SendGameMsg(Encode(TCMD_PRESENCE_CS_NOTICE{.presence = Presence::Paused}));
    m_hall->PauseEvent();
}

void VADNetManager::OnResume() {
    if (!m_hall) return;
    m_hall->RestoreEvent();
    SendGameMsg(Encode(TCMD_PRESENCE_CS_NOTICE{.presence = Presence::Resumed}));
}

// A hall module that is missing is no error: the steps that need it are skipped.
void VADNetManager::StartHallRuntime() {
    LxGame::InitLxSDKCreator();
    // A package that cannot be mounted is named by the file manager. The hall may still find its files on the device:
    // whether it has them all, its start tells.
    LxGame::GetFileMgr()->InsertVFS(engine::FilePaths::Shared().PackagePath(), true, LxGame::E_FS_TYPE::Zip, "assets",
                                    "");
    // The factory is never released, so a second start finds it there.
    if (!LxGame::GetGameFactory()) CreateModule(LxGame::kGameFactoryModuleId);
    LxGame::IGameFactory* factory = LxGame::GetGameFactory();
    if (!factory || !factory->CreateGameModule(LxGame::kGameApplicationModuleId, m_application)) return;

    static_cast<LxGame::IGameApplication*>(m_application)->Initialize();
    QueryInterface(m_channel);
    if (auto* timers = FindGameModule<LxGame::ITimerManagerProxy>()) {
        timers->Initialize(LxGame::CModuleFactory::GetTimerManager());
    }
    if (QueryInterface(m_gameProcess)) m_gameProcess->Initialize(kAuthType);
    if (QueryInterface(m_hall)) StartHallFacade();
    QueryInterface(m_userManager);
}

void VADNetManager::StartHallFacade() {
    m_hallStarted = m_hall->Initialize(kGameId);
    m_hall->SetChannelID(Utils::getGameChannel());

    m_exchange = std::make_unique<CNoxExchange>();
    m_exchange->SetMsgChannel(m_channel);
    m_exchange->SetAuthType(kAuthType);
    m_exchange->SetNoxGameSite(m_hall->GetGameSite());
    m_hall->SetGamePtr(m_exchange.get());

    m_hall->SetGameParam(kGameParam);
    m_hall->SetPlatformName(kPlatformName);
    m_hall->SetVistroCapability(kCapabilities);
}

void VADNetManager::StopHallRuntime() {
    m_channel = nullptr;
    m_hall = nullptr;
    m_hallStarted = false;
    m_gameProcess = nullptr;
    m_userManager = nullptr;
    // The hall core may still call the exchange while it winds down, so the exchange falls silent first and goes last.
    if (m_exchange) m_exchange->SetMsgChannel(nullptr);
    if (m_application) {
        static_cast<LxGame::IGameApplication*>(m_application)->Finalize();
        LxGame::GetGameFactory()->ReleaseGameModule(LxGame::kGameApplicationModuleId, m_application);
    }
    m_exchange.reset();
}

void VADNetManager::AddSinks() {
    if (m_gameProcess) m_gameProcess->Subscribe<LxGame::IGameProcessEvent>(this);
    if (m_userManager) {
        m_userManager->Subscribe<LxGame::IUserManagerEvent>(this);
        m_userManager->Subscribe<LxGame::IUserManagerLocalUserInfoEvent>(this);
        m_userManager->Subscribe<LxGame::IUserManagerTrusteeEvent>(this);
    }
    if (m_hall) m_hall->Subscribe<LxGame::ISDKHallEvent>(this);
    if (m_channel) {
        m_channel->Subscribe<LxGame::IGameMsgEvent>(this);
        m_channel->Subscribe<LxGame::IPreTransformGetMessageEvent>(this);
    }
}

void VADNetManager::RemoveSinks() {
    if (m_gameProcess) m_gameProcess->Unsubscribe<LxGame::IGameProcessEvent>(this);
    if (m_userManager) {
        m_userManager->Unsubscribe<LxGame::IUserManagerTrusteeEvent>(this);
        m_userManager->Unsubscribe<LxGame::IUserManagerLocalUserInfoEvent>(this);
        m_userManager->Unsubscribe<LxGame::IUserManagerEvent>(this);
    }
    if (m_hall) m_hall->Unsubscribe<LxGame::ISDKHallEvent>(this);
    if (m_channel) {
        m_channel->Unsubscribe<LxGame::IGameMsgEvent>(this);
        m_channel->Unsubscribe<LxGame::IPreTransformGetMessageEvent>(this);
    }
}

void VADNetManager::ClearListeners() {
    m_sdkListeners.Clear();
    m_gameListeners.Clear();
    m_otherListeners.Clear();
}

// This is also the order in which the modules hear messages and events.
bool VADNetManager::InitModules() {
    const std::initializer_list<CModuleBase*> modules{&m_clock,    &m_sound,   &m_jumpScene, &m_seats,
                                                      &m_deal,     &m_call,    &m_rob,       &m_rise,
                                                      &m_giveCard, &m_mingPai, &m_other,     &m_balance};
    return std::ranges::all_of(modules, [this](CModuleBase* module) { return module->InitModule(*this); });
}

void VADNetManager::FinalizeModules() {
    const std::initializer_list<CModuleBase*> modules{&m_balance, &m_other, &m_mingPai, &m_giveCard,
                                                      &m_rise,    &m_rob,   &m_call,    &m_deal,
                                                      &m_seats,   &m_clock, &m_sound,   &m_jumpScene};
    for (CModuleBase* module : modules) module->FinalizeModule();
}

}  // namespace KT4PDDZ_NAMESPACE
