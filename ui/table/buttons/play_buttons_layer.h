// Turns the local player's taps on the play menu into requests, and keeps the two time-outs between hands. While a hand
// is on, the game logic shows and hides the buttons through CUICtrl.
#pragma once

#include "ui/base/base_layer.h"
#include "ui/table/buttons/play_menu.h"

class PlayButtonsLayer : public BaseLayer {
public:
    static PlayButtonsLayer* Create(BaseScene* scene) { return engine::Create<PlayButtonsLayer>(scene); }
    using BaseLayer::init;
    bool init(BaseScene* scene) override;

    void HideAllButton() { m_menu->HideAllButton(); }

    void OnDealStart() override;
    void OnPlayerMingpai(ViewChair view, ENM_MINGPAI_STATUS status) override;
    void OnTrustee(bool on) override;
    void OnGameStart() override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override;
    void OnRoomEvent(ENM_ROOM_EVENT event) override;
    void OnLayerEvent(LayerEvent event, unsigned parameter) override;
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;

protected:
    void OnEnter() override { initAllBtnSprites(); }

private:
    void initAllBtnSprites();
    void OnButtonTapped(int tag);
    void OnStartTapped();
    void OnContinueTapped();
    void OnShowCardsTapped(const char* multiplePicture);
    void FloatMultiple(const char* picture, int tag);
    static void OnAnimationCallBack(engine::Node& multiple) { multiple.RemoveFromParent(); }

    void OfferOnlyStart();
    void OfferNextHand();
    void OnBalanceOver(bool normalEnd);
    void OnWaitTimeOut();

    PlayMenu* m_menu = nullptr;  // From entering the stage on, before any event arrives.
};
