#include "hall/core/room/scene_room_id_manager.h"

#include "hall/core/room/main_svr_protocol_manager.h"

namespace LxGame {

bool CSceneRoomIDManagerImp::Initialize() {
    auto* sitDown = FindMainSvrHandler<ISitdownProtocolHandler>();
    if (sitDown) sitDown->AddListener<ISitdownProtocolHandlerEvent>(this);
    return sitDown != nullptr;
}

void CSceneRoomIDManagerImp::Unitialize() {
    if (auto* sitDown = FindMainSvrHandler<ISitdownProtocolHandler>()) {
        sitDown->RemoveListener<ISitdownProtocolHandlerEvent>(this);
    }
}

RoomIDType CSceneRoomIDManagerImp::GetRoomIDType(int16_t id) const {
    if (id == m_sceneRoomId) return RoomIDType::Scene;
    return id == m_realRoomId ? RoomIDType::Real : RoomIDType::Other;
}

void CSceneRoomIDManagerImp::OnSitDownResult(const tagSitDownParam& answer) {
    if (answer.result != 0) return;
    m_realServerId = answer.realServerId;
    m_realRoomId = answer.realRoomId;
}

ISceneRoomIDManager* GetSceneRoomIDManagerInstance() {
    // Never destroyed: exit() may come on another thread while the main thread still uses it.
    static auto* const instance = new CSceneRoomIDManagerImp;
    return instance;
}

}  // namespace LxGame
