// A row of the face page. A touch leaves the face's index + 1 in the row's tag, or -1 when it hits none.
#pragma once

#include <vector>

#include "ui/table/chat/face_codes.h"
#include "ui/table/chat/scroll_page_layer.h"

class ChatFaceCellItemsSprite : public ScrollPageItem, public engine::TouchReceiver {
public:
    static constexpr int kFacesPerRow = 6;
    static constexpr int kRowCount = (chat::kFaceCount + kFacesPerRow - 1) / kFacesPerRow;

    static ChatFaceCellItemsSprite* createChatFaceCellItems(float width, float height, int row) {
        return engine::Make<ChatFaceCellItemsSprite>(width, height, row);
    }
    ChatFaceCellItemsSprite(float width, float height, int row);

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch&) override { Focus(nullptr); }

private:
    engine::Sprite* AddPicture(const std::string& picture, engine::Point corner, int z);
    void AddFace(int face, int column);
    void Focus(engine::Node* back);

    std::vector<engine::Node*> m_backs;
    engine::Node* m_focusedBack = nullptr;
    engine::Sprite* m_focus = nullptr;
};
