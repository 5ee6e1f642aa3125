// A row of the phrase page or of the record page.
#pragma once

#include "ui/table/chat/scroll_page_layer.h"

class ChatWordCellItemsSprite : public ScrollPageItem, public engine::TouchReceiver {
public:
    // With an index that names no phrase or record, the row shows only its line.
    static ChatWordCellItemsSprite* createChatWordCellItems(float width, float height, int index);
    static ChatWordCellItemsSprite* createChatRecWordCellItems(float width, float height, int index);

    ChatWordCellItemsSprite(float width, float height);

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch&) override { m_focus->SetVisible(false); }

private:
    void AddPhrase(int index);
    void AddRecord(int index);

    engine::Sprite* m_focus = nullptr;  // A record has none, and claims no touch.
};
