// What the shop and the card-back chooser share: their sheets, and the road from "buy this?" to the request.
#pragma once

#include <string>

#include "ui/base/base_layer.h"

class PropsLayer : public BaseLayer {
public:
    bool OnMenuKey() override { return true; }

protected:
    struct Item {
        unsigned id = 0;
        unsigned price = 0;
        unsigned days = 0;
    };

    void OnEnter() override;
    void OnExit() override;
    static void UnloadSheets();

    // The question follows the preface in a box of that id.
    void AskToBuy(const Item& item, int boxId, const std::string& preface = {});
    // Starts the purchase if the player agreed, and forgets the item either way.
    void SettleQuestion(BoxAnswer answer);
    void ForgetItem() { m_item = {}; }

private:
    Item m_item;
};
