// The table's chat: it owns the panel and its page while they are open, and places the speech bubbles.
// Chat text is GBK unless stated otherwise.
#pragma once

#include <string>

#include "ui/base/base_layer.h"
#include "ui/table/chat/chat_listener.h"

class GameChatSprite;
class ScrollPageLayer;

class ChatPopLayer : public BaseLayer, public IChatOprationListner {
public:
    // Plus the view seat.
    static constexpr int kFirstBubbleTag = 6;

    static ChatPopLayer* Create(BaseScene* scene) { return engine::Create<ChatPopLayer>(scene); }

    bool IsOpen() const { return m_panel != nullptr; }
    void constructChatInGame();
    void removeChatInGame();

    void chatCommonWordSelectedAction(ScrollPageLayer* page, int index);
    // The tag is the face's index + 1.
    void emotionSelectedAction(ScrollPageLayer* page, int tag);
    // kNoChair for a player who does not sit here.
    ViewChair convertSeatNumFromUserID(int16_t userId) const;
    void chatWordReceivedShowAction(ViewChair view, const std::string& text);

    void onChatButtonCliecked(ChatButtonType type) override;
    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT*) override { removeChatInGame(); }

    bool OnBackKey() override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch&) override { m_moved = false; }

protected:
    void OnTransitionFinished() override;
    void OnExit() override;

private:
    void startTimeToRemoveChat();
    void endTimingToRemoveChat();

    void addChatCommonWordLayer();
    void addChatEmotionFaceLayer();
    void addChatRecWordLayer();
    void removeChatCommonWordLayer() { RemovePage(m_phrasePage); }
    void removeChatEmotionFaceLayer() { RemovePage(m_facePage); }
    void removeChatRecWordLayer() { RemovePage(m_recordPage); }
    void ShowPageOf(ChatButtonType tab);
    void AddPage(ScrollPageLayer* page);
    static void RemovePage(ScrollPageLayer*& page);

    void SendInputLine();
    void chatInputWordSendAction(const std::string& utf8);
    void sendMSGWithSoundPlay(ViewChair view, const std::string& text, bool isPhrase);
    void generatePopTipSprite(ViewChair view, const std::string& text, bool isPhrase, int index);
    void addChatWordsRecord(ViewChair view, const std::string& text);

    bool m_bubbleState = false;
    bool m_moved = false;   // The touch under way is a drag.
    bool m_typing = false;  // The panel does not close by itself meanwhile.
    GameChatSprite* m_panel = nullptr;
    // At most one of the three exists.
    ScrollPageLayer* m_phrasePage = nullptr;
    ScrollPageLayer* m_facePage = nullptr;
    ScrollPageLayer* m_recordPage = nullptr;
};
