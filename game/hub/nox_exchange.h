// The game's receiver of table traffic: the hall core calls it, and it passes everything to the message channel.
#pragma once

#include "hall/api/modules/msg_channel.h"
#include "hall/api/nox_game.h"

// Does nothing unless the authentication type is Embedded.
class CNoxExchange : public LxGame::INoxGame {
public:
    void SetMsgChannel(LxGame::IMsgChannel* channel) { m_channel = channel; }
    void SetAuthType(LxGame::enmAuthType type) { m_authType = type; }
    // Gives the channel the site that takes the game's outgoing messages.
    void SetNoxGameSite(LxGame::INoxGameSite* site);

    void OnGameMsg(long length, const unsigned char* message) override;
    void OnChatMsg(long length, const unsigned char* message) override;
    void OnOtherMsg(long command, long length, const unsigned char* data) override;

private:
    bool IsOpen() const { return m_channel && m_authType == LxGame::enmAuthType::Embedded; }

    LxGame::IMsgChannel* m_channel = nullptr;
    LxGame::enmAuthType m_authType = LxGame::enmAuthType::Embedded;
};
