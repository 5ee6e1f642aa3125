// The one place that knows which class stands behind each game-side module id.
#include <utility>

#include "hall/runtime/facade/sdk_hall.h"
#include "hall/runtime/modules/audio_engine_proxy.h"
#include "hall/runtime/modules/game_application.h"
#include "hall/runtime/modules/game_factory.h"
#include "hall/runtime/modules/game_process.h"
#include "hall/runtime/modules/input_system_proxy.h"
#include "hall/runtime/modules/msg_channel.h"
#include "hall/runtime/modules/timer_manager_proxy.h"
#include "hall/runtime/users/user.h"
#include "hall/runtime/users/user_manager.h"

namespace LxGame {
namespace {

template <class Module>
void AddCreatorOf() {
    using Creator = typename Module::_Creator;
    AddCreator(Module::kModuleId, Creator::CreateModule, Creator::ReleaseModule, Creator::InitializeModule,
               Creator::FinalizeModule);
}

}  // namespace

void InitLxSDKCreator() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;

    AddCreatorOf<CGameFactoryImpl>();
    AddCreatorOf<CGameApplication>();
    AddCreatorOf<CAudioEngineProxy>();
    AddCreatorOf<CTimerManagerProxy>();
    AddCreatorOf<CMsgChannel>();
    AddCreatorOf<CSDKHall>();
    AddCreatorOf<CGameProcess>();
    AddCreatorOf<CUserManager>();
    AddCreatorOf<CUser>();
    AddCreatorOf<CInputsystemProxy>();
}

// So that the exported CreateModule works as soon as the library is loaded.
[[maybe_unused]] static const bool g_registeredAtLoad = (InitLxSDKCreator(), true);

}  // namespace LxGame
