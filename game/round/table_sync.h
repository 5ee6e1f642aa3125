// Keeps the table's records in step with the messages that belong to no single phase, and resets them between hands.
#pragma once

#include <vector>

#include "game/round/controllers/base_logic_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CTableSync : private CDataVister {
public:
    // The controllers are told of a reconnect snapshot in the order given.
    CTableSync(IGameLogic& logic, std::vector<CBaseLogicCtrl*> controllers);

    // False for a message that is somebody else's.
    bool TakeMessage(const GameMessage& message);

    void InitBeforeDeal();
    void ClearGame();

private:
    // Each answers whether the message was well formed.
    bool OnGameInfo(const GameMessage& message);
    bool OnSeats(const GameMessage& message);
    bool OnCommon(const GameMessage& message);
    bool OnLandlord(const GameMessage& message);
    bool OnHandsShown(const GameMessage& message);
    bool OnSnapshot(const GameMessage& message);
    bool SetStatus(const STRUCT_GAMESTATUS_COMM& status);

    void DefineLandlord(Chair chair);
    bool ExtractSynchroGameData(const TCMD_COMM_SC_SYNCHRO_GAME& snapshot, common::ByteReader cards);
    void ShuffleTurnedCard();
    void RedrawCards();

    IGameLogic& m_logic;
    std::vector<CBaseLogicCtrl*> m_controllers;
};

}  // namespace KT4PDDZ_NAMESPACE
