// The card-back chooser: a full page of all six backs. A valid one is chosen by a tap, any other is offered for sale.
#pragma once

#include <vector>

#include "ui/popups/shop/props_layer.h"

class PropsCellSprite;

class CardBGSelectPopLayer : public PropsLayer {
public:
    static constexpr int kTag = 4096;
    static constexpr float kSlideSeconds = 0.4F;

    static CardBGSelectPopLayer* Create(BaseScene* scene);

    void OnChangeCardBack(unsigned cardBack) override;
    void OnSelectUnvalidCardBack(unsigned itemId, unsigned price, unsigned days) override;
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;
    bool OnBackKey() override;

    // Slides the page out to the right, and then removes it.
    void backItemClicked();
    void removeSelectCardInGame();

protected:
    void OnEnter() override;
    void OnPurchaseAnswer(bool bought) override;

private:
    void constructSelectCardUI();
    engine::Node* AddPaper(int column);
    void AddCell(int back, const engine::Node& paper);

    engine::Node* m_content = nullptr;
    std::vector<PropsCellSprite*> m_cells;
    bool m_closing = false;
};
