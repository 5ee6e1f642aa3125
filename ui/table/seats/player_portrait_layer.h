// The four portraits with their turn clocks. It also answers a refused seat, and moves the player to a higher room.
#pragma once

#include <array>
#include <span>

#include "game/round/clock.h"
#include "ui/base/base_layer.h"

class RolePortraitSprite;

class PlayerPortraitLayer : public BaseLayer {
public:
    static PlayerPortraitLayer* Create(BaseScene* scene, int sceneTag);

    // Starts one seat's clock and stops the other three; 0 seconds stop them all.
    void startTiming(ViewChair view, ENM_CLOCK_EVENTID event, bool show, int seconds, int countdownStart,
                     ITTimeKeeperEvent* listener, bool flag);
    // Whole seconds elapsed; 0 for a seat whose clock is not running.
    int GetClockTime(ViewChair view) const;
    void LeaveForHigherRoom();

    void OnLayerEvent(LayerEvent event, unsigned parameter) override;
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;
    void OnDizhuDefined() override;
    void OnRoomEvent(ENM_ROOM_EVENT event) override;
    void OnGameStart() override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnUserEnter(Chair chair) override;
    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* message) override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override;
    void OnSitDownEvent(ENM_SITDOWN_EVENT event, int32_t errorCode) override;
    void OnConnectFailed() override;

protected:
    void OnEnter() override;

private:
    auto Others() const { return std::span(m_portraits).subspan<1>(); }
    void ShowOthers(bool show);
    void UpdateAll(bool landlordKnown);
    void EmptyTheTable();

    void EnterHigherRoom();
    void EnterRoomTimeOut();
    void LeaveForRoomSelection();

    std::array<RolePortraitSprite*, kSeatCount> m_portraits{};  // Children, by view seat.
    bool m_leavingForHigherRoom = false;
};
