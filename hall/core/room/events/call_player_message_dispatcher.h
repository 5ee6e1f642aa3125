// Interprets the main server's "call player" notices: system messages (muted, logged in elsewhere, kicked, a text for
// the game) and calls from other users, which are only logged.
#pragma once

#include <cstdint>
#include <string>

#include "hall/core/room/protocol/player_handlers.h"

namespace LxGame {

class ICallPlayerMessageDispatcher {
public:
    virtual ~ICallPlayerMessageDispatcher() = default;

    virtual bool Initialize() = 0;
    virtual void Finalize() = 0;
    virtual void SetServerID(int16_t serverId) = 0;
    virtual void NotifyCallPlayer(const tagNotifyCallPlayerParam& notice) = 0;
};

class CCallPlayerMessageDispatcherImp final : public ICallPlayerMessageDispatcher {
public:
    bool Initialize() override { return true; }
    void Finalize() override {}
    void SetServerID(int16_t serverId) override { m_serverId = serverId; }
    void NotifyCallPlayer(const tagNotifyCallPlayerParam& notice) override;

private:
    int16_t m_serverId = -1;
};

}  // namespace LxGame
