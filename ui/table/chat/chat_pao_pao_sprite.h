// A speech bubble. It shows two lines at a time, steps through any further ones, fades and removes itself.
#pragma once

#include <string_view>

#include "platform/engine/widgets/scroll_view.h"
#include "ui/table/base_sprite.h"

class ChatTextItemSprite;

class ChatPaoPaoSprite : public BaseSprite {
public:
    // The texts are GBK. An empty text, or an index that names no phrase, gives a bubble that shows nothing.
    static ChatPaoPaoSprite* createMeChatInputWordPaoPao(std::string_view text, bool state);
    static ChatPaoPaoSprite* createMeChatCommonWordPaoPao(int index, bool state);
    static ChatPaoPaoSprite* createRightChatInputWordPaoPao(std::string_view text, bool state);
    static ChatPaoPaoSprite* createYouChatInputWordPaoPao(std::string_view text, bool state);
    static ChatPaoPaoSprite* createLeftChatInputWordPaoPao(std::string_view text, bool state);

    struct Style;
    ChatPaoPaoSprite(const Style& style, std::string_view text, bool state);

    // Switches between two looks, in a bubble that has both.
    void changePaoPaoGameState(bool state);
    void runPapaoMoveAction();
    void TimeToRemovePaoPao(float seconds);

protected:
    void OnExit() override;

private:
    void AddText(const Style& style, std::string_view text);
    void RemoveAfter(float seconds);

    bool m_gameState;
    engine::ScrollView* m_clip = nullptr;
    ChatTextItemSprite* m_item = nullptr;
};
