// The ids of the scene room, which the server lists, and of the real room, which it assigns at sit-down.
#pragma once

#include <cstdint>

#include "hall/core/room/protocol/seat_handlers.h"

namespace LxGame {

enum class RoomIDType { Scene = 0, Real = 1, Other = 8 };

class ISceneRoomIDManager {
public:
    virtual ~ISceneRoomIDManager() = default;

    // Starts to follow the sit-down answers; false without the main-server manager.
    virtual bool Initialize() = 0;
    virtual void Unitialize() = 0;

    virtual int16_t GetSceneRoomID() const = 0;
    virtual int16_t GetSceneSvrID() const = 0;
    virtual int16_t GetRealRoomID() const = 0;
    virtual int16_t GetRealSvrID() const = 0;
    virtual void SetSceneRoomID(int16_t id) = 0;
    virtual void SetSceneSvrID(int16_t id) = 0;
    virtual void SetRealRoomID(int16_t id) = 0;
    virtual void SetRealSvrID(int16_t id) = 0;
    virtual bool IsMyRoomID(int16_t id) const = 0;
    virtual RoomIDType GetRoomIDType(int16_t id) const = 0;
};

class CSceneRoomIDManagerImp final : public ISceneRoomIDManager, public IEventImpl<ISitdownProtocolHandlerEvent> {
public:
    bool Initialize() override;
    void Unitialize() override;

    int16_t GetSceneRoomID() const override { return m_sceneRoomId; }
    int16_t GetSceneSvrID() const override { return m_sceneServerId; }
    int16_t GetRealRoomID() const override { return m_realRoomId; }
    int16_t GetRealSvrID() const override { return m_realServerId; }
    void SetSceneRoomID(int16_t id) override { m_sceneRoomId = id; }
    void SetSceneSvrID(int16_t id) override { m_sceneServerId = id; }
    void SetRealRoomID(int16_t id) override { m_realRoomId = id; }
    void SetRealSvrID(int16_t id) override { m_realServerId = id; }
    bool IsMyRoomID(int16_t id) const override { return GetRoomIDType(id) != RoomIDType::Other; }
    RoomIDType GetRoomIDType(int16_t id) const override;

private:
    void OnSitDownResult(const tagSitDownParam& answer) override;

    int16_t m_sceneRoomId = 92;
    int16_t m_sceneServerId = 1001;
    int16_t m_realRoomId = -1;
    int16_t m_realServerId = -1;
};

ISceneRoomIDManager* GetSceneRoomIDManagerInstance();

}  // namespace LxGame
