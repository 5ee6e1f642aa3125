// Hall module 8: the hall's single point of contact with the game, in both directions.
#pragma once

#include <cstdint>

#include "hall/api/game_command.h"
#include "hall/api/nox_game.h"
#include "hall/api/nox_object.h"

namespace LxGame {

// What the game has handed in.
class IGameProxyEvent : public KOR::IEvent {
public:
    virtual void OnSendGameMessageToServer(long /*length*/, const unsigned char* /*message*/) {}
    virtual void OnSendChatMessageToServer(long /*length*/, const unsigned char* /*message*/) {}
    virtual void OnSendOtherMessageToServer(long /*code*/, long /*length*/, const unsigned char* /*data*/) {}
};

class IGameProxy : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::GameProxy;
    // As the `extra` of a text command: marks the block's last byte with '1'.
    static constexpr intptr_t kMarkText = 1;

    virtual INoxGameSite* GetGameSite() = 0;
    // Borrowed. Without a game, everything sent to it is dropped.
    virtual void SetIGamePtr(INoxGame* game) = 0;

    virtual void SendGameMessageToGame(long length, const unsigned char* message) = 0;
    virtual void SendChatMessageToGame(long length, const unsigned char* message) = 0;
    virtual void SendCmdMessageToGame(const tagCmdMessageToGame& block) = 0;
    virtual void SendItemMessageToGame(uint32_t value, long length, const unsigned char* data) = 0;
    // Builds the block of a command from 3 to 14, or 20; refuses any other. `extra` is the address of a KickData for
    // PlayerExit, kMarkText or 0 for a text, and the number for a command that carries one.
    virtual bool SendCmdMessageToGameHelper(GameCommand command, uint32_t value, const char* text, intptr_t extra) = 0;
};

class CGameProxyImp final : public KOR::IEventProducerImpl<IGameProxyEvent, IGameProxy>, public INoxGameSite {
public:
    bool Initialize() override { return true; }
    void Unitialize() override {}

    INoxGameSite* GetGameSite() override { return this; }
    void SetIGamePtr(INoxGame* game) override { m_game = game; }
    void SendGameMessageToGame(long length, const unsigned char* message) override;
    void SendChatMessageToGame(long length, const unsigned char* message) override;
    void SendCmdMessageToGame(const tagCmdMessageToGame& block) override;
    void SendItemMessageToGame(uint32_t value, long length, const unsigned char* data) override;
    bool SendCmdMessageToGameHelper(GameCommand command, uint32_t value, const char* text, intptr_t extra) override;

    int SendGameMsg(long length, const unsigned char* message) override;
    int SendChatMsg(long length, const unsigned char* message) override;
    int SendOtherMsg(long code, long length, const unsigned char* data) override;

private:
    INoxGame* m_game = nullptr;
};

// These send through the proxy in the module table, and do nothing without one.
void TellGame(const tagCmdMessageToGame& block);
void TellGame(GameCommand command, uint32_t value, const char* text = "", intptr_t extra = 0);

// A command whose value is 0 and whose data is one record.
template <class Record>
void SendRecordToGame(GameCommand command, const Record& record) {
    tagCmdMessageToGame block{.command = command};
    block.SetData(record);
    TellGame(block);
}

}  // namespace LxGame
