// Asks the main server to remove another player from the table, unless the client can see that it would refuse, and
// shows a refusal where the kick came from: in the hall or in the game.
#pragma once

#include <cstdint>
#include <vector>

#include "hall/core/room/protocol/player_handlers.h"

namespace LxGame {

class IKickPlayerAdapter {
public:
    virtual ~IKickPlayerAdapter() = default;

    virtual bool Initialize() = 0;
    // Forgets the kicks that still wait for their answer.
    virtual void Unitialize() = 0;
    virtual void RequestKickFromRoom(uint32_t targetUin) = 0;
    virtual void RequestKickFromGame(uint32_t targetUin) = 0;
};

class CKickPlayerAdapterImp final : public IKickPlayerAdapter, public IEventImpl<IKickPlayerProtocolHandlerEvent> {
public:
    bool Initialize() override { return true; }
    void Unitialize() override;
    void RequestKickFromRoom(uint32_t targetUin) override;
    void RequestKickFromGame(uint32_t targetUin) override;

private:
    void SendKickMessage(uint32_t targetUin);
    void SendKickPlayerRequestToServer(int16_t ownPlayerId, const tagRequestKickPlayerParam& request);
    void OnKickPlayerResult(const tagResponseKickPlayerParam& answer) override;

    void AddKickList(uint32_t targetUin) { m_kickList.push_back(targetUin); }
    // True when a kick of that account had come from the game.
    bool RemoveKickList(uint32_t targetUin);
    void RemoveKickList() { m_kickList.clear(); }
    void ClearResource() { RemoveKickList(); }

    std::vector<uint32_t> m_kickList;  // the targets of the game's unanswered kicks
};

// The one adapter of the process; never null.
IKickPlayerAdapter* GetKickPlayerAdapterInstance();

}  // namespace LxGame
