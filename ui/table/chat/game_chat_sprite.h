// The chat panel: the input line, the send button and the three tabs. The pages are not its own.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/text/text_field.h"
#include "platform/engine/widgets/scroll_view.h"
#include "ui/table/base_sprite.h"
#include "ui/table/chat/chat_listener.h"

class GameChatSprite : public BaseSprite, public engine::TouchReceiver {
public:
    // To a tag named First..., add the tab's index.
    enum ChildTag : int {
        kSendTag = 0,
        kPressedSendTag = 1,
        kFirstTabTag = 2,
        kFirstMarkerTag = 5,
        kFieldTag = 8,
        kInputAreaTag = 11,
    };

    // The listener is borrowed.
    static GameChatSprite* createChatWithListner(IChatOprationListner& listener) {
        return engine::Make<GameChatSprite>(listener);
    }
    explicit GameChatSprite(IChatOprationListner& listener);

    // Marks the tab without telling the listener.
    void setTabFirstShow(int tab);
    // Appends the face's code to the input line, if there is room.
    void setAutoInputString(int faceIndex);
    // UTF-8.
    std::string getLastInputString() const { return m_field ? m_field->Text() : ""; }
    void detachInputIME();

    void setButtonFocused(int tag, bool on);
    void onButtonClickedAction(int tag);
    // Measured from the panel's centre.
    engine::Rect getSpriteRect(const engine::Node& child) const;

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    engine::Sprite* AddPicture(const std::string& picture, int tag, engine::Point position, bool visible);
    void AddInputLine();
    void AddTabs();

    bool IsTyping() const { return m_field && m_field->HasKeyboard(); }
    void ShowEndOfInput();
    void OnTabTapped(int tab);
    void OnInputAreaTapped();
    bool IsOver(const engine::Node& child, const engine::Touch& touch) const;
    void DropFocus();

    IChatOprationListner& m_listener;
    std::vector<engine::Node*> m_touchables;  // In the order of hit testing.
    engine::Node* m_focused = nullptr;
    // These two go when the panel leaves the stage.
    engine::ScrollView* m_inputClip = nullptr;
    engine::TextField* m_field = nullptr;
};
