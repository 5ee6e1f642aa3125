// The application object: keeps the table from module id to module, and owns the modules that it creates.
#pragma once

#include <list>
#include <map>
#include <span>

#include "hall/api/modules/module_impl.h"
#include "hall/api/modules/msg_channel.h"
#include "hall/runtime/modules/game_logger.h"

namespace LxGame {

class CGameApplication final : public TModuleImpl<IGameApplication, CGameApplication>,
                               public TGameLogger<kGameApplicationModuleId>,
                               public TEventImpl<ILobbyHideInfoEvent> {
public:
    CGameApplication();
    ~CGameApplication() override;

    bool Initialize() override;
    void Finalize() override;
    bool QueryInterface(tagINTERFACE_PARAM* param) override;
    void RegisterInterface(tagINTERFACE_PARAM param) override;
    void UnRegisterInterface(tagINTERFACE_PARAM param) override;
    const char* GetStringProfilePath() const override { return ""; }
    int32_t GetRoomHideInfoFlag() const override { return m_roomHideInfoFlag; }

    // The host runs the main loop, and listeners register with the producers themselves.
    void Run() override {}
    void SubscribeEvent(tagEVENT_PARAM) override {}
    void UnSubscribeEvent(tagEVENT_PARAM) override {}
    void RegisterEventProducer(tagPRODUCER_PARAM) override {}
    void UnRegisterEventProducer(tagPRODUCER_PARAM) override {}

    void OnRoomHideInfo(MsgBytes record) override;

private:
    IGameObject* CreateOwnedModule(uint32_t id);
    bool InitializeStartModules();
    bool CreateLoadOnUseModule(tagINTERFACE_PARAM* param);

    std::map<uint32_t, IGameObject*> m_interfaces;
    int32_t m_roomHideInfoFlag = 0;
    std::span<const uint32_t> m_loadOnUse;           // empty unless the application is running
    std::list<tagINTERFACE_PARAM> m_createdModules;  // owned; in the order of creation
};

}  // namespace LxGame
