// The base of every screen. While on stage it listens on the game's event bus, and it passes each event on to its
// layers, the most recently added first.
#pragma once

#include "platform/engine/nodes/scene.h"
#include "platform/engine/widgets/tap_layer.h"
#include "ui/base/screen_events.h"

class BaseScene : public engine::Scene, public ScreenEvents {
public:
    // The scene that was initialised last, which the table facade and the message boxes address. Null once it is gone.
    static inline BaseScene* m_pCurrentScene = nullptr;

    // The director's running scene; null when there is none, or during a slide.
    static BaseScene* Running();

    ~BaseScene() override;
    // A scene's own init calls this first, and then sets its tag.
    virtual bool init();

    // The home of the scene's layout widgets, made on first use.
    engine::WidgetLayer* getUILayer();

    // Where the table's buy button stands.
    virtual int getBuyButtonX() const { return 0; }
    virtual void setBuyButtonX(int /*x*/) {}

    // An override that wants the layers to hear the event calls these.
    void OnLayerEvent(LayerEvent event, unsigned parameter) override;
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;
    void OnPlayerInfoEvent(ViewChair view) override;
    void OnBuyPropsEvent() override;
    void OnHelpEvent() override;
    void OnSettingClickEvent() override;
    void OnTrustee(bool on) override;
    void OnDizhuDefined() override;
    void OnUserExit(uint32_t uin) override;
    void OnLogin(ENM_LOGIN_RESULT result, const LoginDetail& detail) override;
    void OnJumpSceneState(uint8_t state, const std::string& text) override;
    void OnRoomEvent(ENM_ROOM_EVENT event) override;
    void OnGameStart() override;
    void OnPostGameEnd(int reason) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnUserEnter(Chair chair) override;
    void OnPlayerReady(Chair chair) override;
    void OnUserMultiLogin() override;
    void OnReplaySuccess() override;
    void OnReplayFailed() override;
    void OnConnDisconnect(LxGame::eumCONNTYPE link) override;
    void OnConnectFailed() override;
    void OnDealStart() override;
    void OnDealFinish() override;
    void OnPlayerMingpai(ViewChair view, ENM_MINGPAI_STATUS status) override;
    void OnPlayerCall(ViewChair view, ENM_CALL_ACT act) override;
    void OnPlayerRob(ViewChair view, ENM_ROB_ACT act, ViewChair candidate) override;
    void OnStartRise() override;
    void OnPlayerRise(ViewChair view, ENM_RISE_ACT act) override;
    void OnPlayerGiveCard(ViewChair view, ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND* hand,
                          const STRUCT_CARD_SET* cardsLeft) override;
    void OnPlayerGivedAllCard(ViewChair view) override;
    void OnPlayerGiveCardFailed(ViewChair view, ENM_GIVECARD_FAILED_REASON reason,
                                const STRUCT_CARD_HAND* hand) override;
    void OnBalanceNormalEnd(bool localWon, const TCMD_BALANCE_SC_NORMALEND* message) override;
    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* message) override;
    void OnLastHandTaskComplete() override;
    void OnSitDownEvent(ENM_SITDOWN_EVENT event, int32_t errorCode) override;
    // Message boxes do not hear this one.
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override;

protected:
    void OnEnter() override;
    void OnTransitionFinished() override;
    void OnExit() override;

    // A scene loads its sheets as it enters the stage and unloads them as it leaves.
    virtual void onAddSpriteFrames() {}
    virtual void onRemoveSpriteFrames() {}
    virtual void onBuyPropsSuccessNotification(engine::Object* /*payload*/) {}
    virtual void onBuyPropsFailureNotification(engine::Object* /*payload*/) {}

private:
    static void removeUnusedTexture();

    engine::Ref<engine::WidgetLayer> m_uiLayer;
};
