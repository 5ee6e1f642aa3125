// Hall module 9: gives the game its starting picture of the table, before the first game message arrives.
#pragma once

#include <cstdint>

#include "hall/api/nox_object.h"

namespace LxGame {

class IGameStartUpHelperEvent : public KOR::IEvent {};

// Without the game proxy every step sends nothing and succeeds.
class IGameStartUpHelper : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::GameStartUpHelper;

    // The room type, the show settings, then the steps below and the dan records. Stops at a step that fails.
    virtual bool SendInitDataToGameInOneStep(int16_t tableId, uint8_t seat) = 0;
    virtual bool SendSelfSeatInfoToGame(uint8_t seat) = 0;
    // Fails without the own record or the login, and with a signature that does not fit the record.
    virtual bool SendSelfDetailInfoToGame() = 0;
    virtual bool SendUserListToGame(int16_t tableId) = 0;
    // This hall has nothing to say in these two.
    virtual bool SendGamePositionInfoToGame() = 0;
    virtual bool SendSelfSignatureToGame() = 0;
};

class CGameStartUpHelper final : public KOR::IEventProducerImpl<IGameStartUpHelperEvent, IGameStartUpHelper> {
public:
    bool Initialize() override;
    void Unitialize() override {}

    bool SendInitDataToGameInOneStep(int16_t tableId, uint8_t seat) override;
    bool SendSelfSeatInfoToGame(uint8_t seat) override;
    bool SendSelfDetailInfoToGame() override;
    bool SendUserListToGame(int16_t tableId) override;
    bool SendGamePositionInfoToGame() override { return true; }
    bool SendSelfSignatureToGame() override { return true; }
};

}  // namespace LxGame
