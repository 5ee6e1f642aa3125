// The user manager: keeps the people at the table up to date from the hall's room events and the table server's
// messages, and tells the game of every change. A listener may change the table, so no record is used after an event.
#pragma once

#include "hall/api/game_command.h"
#include "hall/api/modules/game_process.h"
#include "hall/runtime/modules/game_logger.h"
#include "hall/runtime/users/user_manager_inner.h"

namespace LxGame {

class CUserManager final : public CUserManagerInner,
                           public TEventImpl<IUserInfoEvent>,
                           public TEventImpl<IGameMsgEvent>,
                           public TGameLogger<kUserManagerModuleId>,
                           public TEventImpl<IGameProcessBaseInfoEvent> {
public:
    bool Initialize() override;
    void Finalize() override;

    void SetGameStart() override;
    void SetGameEnd() override;
    void ChangeStanderby2Player() override;

    // Requests to the table server and the hall.
    void SetGameReady() override;
    void SetPlayerTrusteeStatus(int8_t chair, int32_t status) override;
    void SendUserLookOnSetting(int32_t value);
    void RequestCustomFace(uint32_t uin);

    int GetMinPlayerCount() const override { return m_minPlayers; }
    int32_t GetRoomType() const override { return m_roomType; }
    int32_t GetTicket() const override { return m_ticket; }
    int32_t GetUpperLimit() const override { return m_upperLimit; }
    int32_t GetLowerLimit() const override { return m_lowerLimit; }

    // The hall's room events.
    void OnLocalPlayerInfo(MsgBytes record) override;
    void OnPlayerEnter(MsgBytes record) override;
    void OnPlayerExit(MsgBytes record) override;
    void OnPlayerBeKickByServer(MsgBytes record) override;
    void OnPlayerBekickByUser(MsgBytes record) override;
    void OnPlayerOffline(MsgBytes record) override;
    void OnPlayerRePlay(MsgBytes record) override;
    void OnPlayerReady(MsgBytes record) override;
    void OnUpdateScore(MsgBytes record) override;
    void OnUpdateRelation(MsgBytes record) override;
    void OnFamilyProtocolMessage(MsgBytes record) override;
    void OnReceiveCustomFace(MsgBytes record) override;

    // The table server's messages.
    void OnGameSDKEvent(MsgBytes message) override;
    void OnProcessBaseInfo(MsgBytes message) override;

private:
    void OnTeam(MsgBytes message);
    void OnReplayUsers(MsgBytes message);
    void OnTrustee(MsgBytes message);
    void OnReady(MsgBytes message);
    void OnExit(MsgBytes message);
    void OnStatusChange(MsgBytes message);

    static bool IsGameRunning();
    void AddWatcher(UserPtr user);
    void AddSeatedUser(UserPtr user);
    void StorePlayer(UserPtr user);
    void ChangePlayer2Standerby(const IUser& player);
    void MarkReady(IUser& player);
    void MarkOffline(IUser& player);
    void AnnounceExit(uint32_t uin);
    void HandleExit(uint32_t uin, KickData kick);
    void RemoveUser(uint32_t uin);

    int m_minPlayers = 0;
    int32_t m_roomType = 0;
    int32_t m_upperLimit = 0;
    int32_t m_lowerLimit = 0;
    int32_t m_ticket = 0;
    bool m_acceptsCustomFaces = false;
};

}  // namespace LxGame
