// The card with a player's nick, beans and record. The layer also answers its scene's requests for help and the shop.
#pragma once

#include "platform/engine/nodes/sprite.h"
#include "ui/base/base_layer.h"

class CommonInfoPopLayer : public BaseLayer {
public:
    static CommonInfoPopLayer* Create(BaseScene* scene) { return engine::Create<CommonInfoPopLayer>(scene); }

    // Opens the seat's card, or closes whichever card is open.
    void OnPlayerInfoEvent(ViewChair view) override;
    void removePlayerInfoLayer();
    void receivePlayerDetailNotification(engine::Object* payload);

    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT*) override { removePlayerInfoLayer(); }
    void OnHelpEvent() override;
    void OnBuyPropsEvent() override;

    bool OnBackKey() override;
    void OnTouchEnded(const engine::Touch& touch) override;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Point CardPosition(ViewChair view) const;
    void AddNick(ViewChair view);
    void AddFigures(ViewChair view);

    engine::Sprite* m_card = nullptr;
    ViewChair m_shownSeat = kNoChair;
};
