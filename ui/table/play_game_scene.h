// The screen of the card table. It stacks the table's layers, keeps the table state and decides when the table is left.
#pragma once

#include <cstdint>

#include "ui/base/base_scene.h"

class BalanceAnimationLayer;
class BalancePopLayer;
class ChatPopLayer;
class CommonInfoPopLayer;
class ScrollPageLayer;
class SettingPopLayer;

enum class TableState : uint8_t { Idle = 0, Matching = 3, Playing = 5 };

class PlayGameScene : public BaseScene {
public:
    static PlayGameScene* create() { return engine::Create<PlayGameScene>(); }
    bool init() override;

    int getBuyButtonX() const override { return m_buyButtonX; }
    void setBuyButtonX(int x) override { m_buyButtonX = x; }

    void OnLayerEvent(LayerEvent event, unsigned parameter) override;
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;
    void OnGameStart() override;
    void OnUserExit(uint32_t uin) override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnConnectFailed() override;
    void OnBalanceNormalEnd(bool localWon, const TCMD_BALANCE_SC_NORMALEND* message) override;
    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* message) override;

    void chatItemClicked();
    // The player's act buttons have come up, or his turn has only seconds left: the pop-ups that lie over them give
    // way.
    void MakeWayForTheTurn();
    // From the chat's pages.
    void notifyChatCommonWordSelected(ScrollPageLayer* page, int index);
    void notifyChatFaceSelected(ScrollPageLayer* page, int tag);

    // The layers read and write this too.
    TableState m_byTableState = TableState::Idle;

protected:
    void OnEnter() override;
    void OnTransitionFinished() override;
    void OnExit() override;
    // Message boxes and late pop-ups lie above everything that was added before them.
    int DefaultZFor(const engine::Node& /*child*/) const override { return ChildCount(); }

    void onAddSpriteFrames() override;
    void onRemoveSpriteFrames() override;
    void onBuyPropsSuccessNotification(engine::Object* payload) override;
    void onBuyPropsFailureNotification(engine::Object* payload) override;

private:
    void OnLeaveRequested(unsigned parameter);
    void AddPopUps();
    void receiveChatMSGNotification(engine::Object* payload);
    void TellOfDamagedSheet();

    int m_buyButtonX = 0;
    // Children; null until the entering slide has finished.
    BalanceAnimationLayer* m_balanceAnimation = nullptr;
    CommonInfoPopLayer* m_playerInfo = nullptr;
    SettingPopLayer* m_settings = nullptr;
    ChatPopLayer* m_chat = nullptr;
    BalancePopLayer* m_breakdown = nullptr;
    bool m_damagedSheet = false;  // Not yet told.
};
