// What the shop and the card-back chooser share: their sheets, the road from "buy this?" to the request, and the
// result box when the hub has answered the request.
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

    // The question follows the preface in a box of that id. While a purchase awaits its answer, no other is offered:
    // the hub keeps one purchase at a time.
    void AskToBuy(const Item& item, int boxId, const std::string& preface = {});
    // Starts the purchase if the player agreed, and forgets the item either way. True when the request went out.
    bool SettleQuestion(BoxAnswer answer);
    void ForgetItem() { m_item = {}; }

    // The hub's answer to the purchase that this layer requested. Shows the result box.
    virtual void OnPurchaseAnswer(bool bought);
    // The result box; the purchase is over.
    void ShowResult(const char* text);

private:
    void AwaitAnswer();
    void StopAwaiting();

    Item m_item;
    bool m_awaiting = false;
};
