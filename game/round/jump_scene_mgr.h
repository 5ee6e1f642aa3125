// Receives the table server's recommendation to move to another room, and the hall's room-change signal.
#pragma once

#include <string>

#include "game/hub/module_base.h"
#include "game/round/events/hall_events.h"
#include "game/round/events/round_events.h"
#include "game/round/records/data_vister.h"

namespace KT4PDDZ_NAMESPACE {

struct RoomRecommendation {
    int32_t target = -1;
    int32_t kind = 0;
    std::string firstText;   // GBK
    std::string secondText;  // GBK; the one that the player is shown
};

class CJumpSceneMgr : public CModuleBase,
                      public CDataVister,
                      public CEvtProducer,
                      public IGameMessageListener,
                      public IOtherMsgListener,
                      public IEvtGameProcess,
                      public IEvtUserMgr {
public:
    bool Init(IGameLogic& logic) override;
    void Finalize() override;
    void OnGameMessage(const GameMessage& message) override;
    void OnOtherMessage(const GAME_CMD_DATA& command) override;

private:
    RoomRecommendation m_recommendation;
};

}  // namespace KT4PDDZ_NAMESPACE
