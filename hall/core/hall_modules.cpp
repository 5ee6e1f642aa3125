#include "hall/core/hall_modules.h"

#include <algorithm>

#include "hall/core/config/login_info.h"
#include "hall/core/config/mix_data_manager_imp.h"
#include "hall/core/config/res_mgr.h"
#include "hall/core/proxy/game_hall_protocol_manager_imp.h"
#include "hall/core/proxy/user_detail_manager_imp.h"
#include "hall/core/room/events/room_event_dispatcher.h"
#include "hall/core/room/events/server_notification_dispatcher.h"
#include "hall/core/room/manager/main_svr_protocol_manager_imp.h"
#include "hall/core/table/chat/chat_filter_center.h"
#include "hall/core/table/chat/table_message_dispatcher.h"
#include "hall/core/table/game/game_message_dispatcher.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/game/game_start_up_helper.h"
#include "hall/core/table/players/table_player_manager.h"
#include "hall/transport/net/net_manager_imp.h"
#include "hall/transport/statistics/statistic_info_collector_imp.h"

namespace LxGame {
namespace {

using enum HallModule;

struct Creator {
    HallModule id;
    INoxObject* (*create)();
    void (*release)(INoxObject*);
};

template <class Interface, class Implementation>
constexpr Creator CreatorOf() {
    using Instance = ModuleInstance<Interface, Implementation>;
    return {Interface::kModuleId, &Instance::CreateModule, &Instance::ReleaseModule};
}

// In id order.
constexpr Creator kCreators[] = {
    CreatorOf<INetManager, CNetManagerImp>(),
    CreatorOf<ILumoLoginInfo, CLumoLoginInfoImp>(),
    CreatorOf<IMixDataManager, CMixDataManagerImp>(),
    CreatorOf<IGameHallProtocolManager, CGameHallProtocolManagerImp>(),
    CreatorOf<IMainSvrProtocolManager, CMainSvrProtocolManagerImp>(),
    CreatorOf<ITablePlayerManager, CTablePlayerManagerImp>(),
    CreatorOf<IGameMessageDispatcher, CGameMessageDispatcher>(),
    CreatorOf<IGameProxy, CGameProxyImp>(),
    CreatorOf<IGameStartUpHelper, CGameStartUpHelper>(),
    CreatorOf<IServerNotificationDispatcher, CServerNotificationDispatcherImp>(),
    CreatorOf<IRoomEventDispatcher, CRoomEventDispatcherImp>(),
    CreatorOf<IResMgr, CNoxResManagerImp>(),
    CreatorOf<IChatFilterCenter, CChatFilterCenterImpl>(),
    CreatorOf<ITableMessageDispatcher, CTableMessageDispatcher>(),
    CreatorOf<IStatisticInfoCollector, CStatisticInfoCollector>(),
    CreatorOf<IHallUserDetailInfoManager, CHallUserDetailInfoManagerImp>(),
};

constexpr HallModule kStopOrder[] = {
    ChatFilterCenter,
    TableMessageDispatcher,
    RoomEventDispatcher,
    ServerNotificationDispatcher,
    GameStartUpHelper,
    GameProxy,
    LoginInfo,
    GameMessageDispatcher,
    MixDataManager,
    HallUserDetailInfoManager,
    GameHallProtocolManager,
    MainSvrProtocolManager,
    StatisticInfoCollector,
    TablePlayerManager,
    NetManager,
    ResMgr,
};

constexpr HallModule kReleaseOrder[] = {
    TableMessageDispatcher,
    ChatFilterCenter,
    ServerNotificationDispatcher,
    RoomEventDispatcher,
    GameStartUpHelper,
    GameProxy,
    GameMessageDispatcher,
    TablePlayerManager,
    MainSvrProtocolManager,
    GameHallProtocolManager,
    MixDataManager,
    LoginInfo,
    NetManager,
    ResMgr,
    StatisticInfoCollector,
};

// The slot is emptied first, so that nothing finds a module that is being destroyed.
void Release(HallModule id, INoxObject* module) {
    ModuleInfo& slot = ModuleSlot(id);
    if (module && module == slot.instance && slot.release) slot.release(std::exchange(slot.instance, nullptr));
}

}  // namespace

HallModules::~HallModules() {
    Release(HallUserDetailInfoManager, m_keptDetailManager);
}

bool HallModules::Create() {
    for (const Creator& creator : kCreators) {
        ModuleInfo& slot = ModuleSlot(creator.id);
        if (!slot.create) AddCreator(creator.id, creator.create, creator.release);
        if (!slot.instance) slot.instance = slot.create();
        Held(creator.id) = slot.instance;
    }
    return std::ranges::all_of(kCreators, [this](const Creator& creator) { return Held(creator.id) != nullptr; });
}

bool HallModules::Initialize() {
    // The game proxy needs no start.
    return std::ranges::all_of(kCreators, [this](const Creator& creator) {
        return creator.id == GameProxy || Held(creator.id)->Initialize();
    });
}

void HallModules::Unitialize() {
    for (const HallModule id : kStopOrder) {
        if (Held(id)) Held(id)->Unitialize();
    }
    for (const HallModule id : kReleaseOrder) Release(id, std::exchange(Held(id), nullptr));
    if (INoxObject* kept = std::exchange(Held(HallUserDetailInfoManager), nullptr)) m_keptDetailManager = kept;
}

}  // namespace LxGame
