// The message channel: offers each message to the hooks, then hands it to the hall's site or to the game's listeners.
#pragma once

#include <deque>
#include <vector>

#include "hall/api/modules/module_impl.h"
#include "hall/api/modules/msg_channel.h"
#include "hall/runtime/modules/game_logger.h"

namespace LxGame {

class CMsgChannel final : public TEventProducerImpl<TModuleImpl<IMsgChannel, CMsgChannel>>,
                          public TGameLogger<kMsgChannelModuleId> {
public:
    bool Initialize(enmAuthType type, INoxGameSite* site, void* data) override;

    void OnGameMsg(int type, MsgBytes message) override;
    void OnChatMsg(MsgBytes message) override;
    void OnOtherMsg(long type, MsgBytes message) override;
    void OnGameSDKEvent(MsgBytes message) override;

    void SendOtherMsg(long type, MsgBytes message) override;
    void SendChatMsg(MsgBytes message) override;
    void SendGameMsg(MsgBytes message) override;

    INoxGameSite* GetGameSite() override;
    void SetPipeSite(INoxGameSite* site) override { m_pipeSite = site; }

    void PauseGameMsgFire() override { m_paused = true; }
    void ContinueGameMsgFire() override;

private:
    enum class enmMsgType { Other, Game };

    struct stMsgData {
        enmMsgType kind;
        long type;
        std::vector<uint8_t> bytes;
    };

    INoxGameSite* SendingSite() const;
    // True when the channel is holding messages, and this one must not be delivered now.
    bool Hold(enmMsgType kind, long type, MsgBytes message);
    void RouteCommand(MsgBytes record);

    enmAuthType m_authType = enmAuthType::Embedded;
    INoxGameSite* m_lobbySite = nullptr;
    INoxGameSite* m_embeddedSite = nullptr;
    INoxGameSite* m_pipeSite = nullptr;
    bool m_paused = false;
    bool m_neverHolds = false;
    bool m_replaying = false;
    std::deque<stMsgData> m_held;
};

}  // namespace LxGame
