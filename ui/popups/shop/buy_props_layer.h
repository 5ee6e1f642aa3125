// The shop: a panel of the five paid card backs. It closes when the player declines its question, or once the result of
// the purchase that he confirmed has been shown.
#pragma once

#include "ui/popups/shop/props_layer.h"

class BuyPropsLayer : public PropsLayer {
public:
    static BuyPropsLayer* Create(BaseScene* scene) { return engine::Create<BuyPropsLayer>(scene); }

    void OnBuyProps(unsigned itemId, unsigned price, unsigned days) override;
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;
    void OnBuyPropsSuccess() { ShowResult("购买成功"); }
    void OnBuyPropsFailed() { ShowResult("购买失败"); }
    void OnPurchaseAnswer(bool bought) override { bought ? OnBuyPropsSuccess() : OnBuyPropsFailed(); }

    void OnTouchEnded(const engine::Touch& touch) override;
    bool OnBackKey() override;

protected:
    void OnEnter() override;

private:
    void constructBuyPropsUI();
    void AddPointer();
    void AddList();

    engine::Node* m_panel = nullptr;
};
