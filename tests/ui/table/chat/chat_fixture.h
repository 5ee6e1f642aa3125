// The table with its chat, and the player's and the other seats' ways into it.
#pragma once

#include "game/round/messages/requests.h"
#include "game/settings/gbk_text.h"
#include "tests/support/table/table_fixture.h"
#include "ui/table/chat/chat_pop_layer.h"
#include "ui/table/chat/game_chat_sprite.h"

class Chat : public test::TableFixture {
protected:
    // The values are added to kFirstTabTag, so their order must follow the tabs' tags.
    enum Tab { kPhrases, kFaces, kRecords };
    static constexpr engine::Point kOutside{950, 300};

    ChatPopLayer& Layer() const { return *Find<ChatPopLayer>(); }
    void Open() { scene->OnLayerEvent(LayerEvent::ChatPressed, 0); }
    // Dereferences the panel without a check, so the chat must be open first. TapTab, TapInput and
    // TapSend depend on this.
    engine::Node* Control(int tag) const { return Find<GameChatSprite>()->ChildByTag(tag); }
    void TapTab(Tab tab) { Tap(Control(GameChatSprite::kFirstTabTag + int{tab})); }
    void TapInput() { Tap(Control(GameChatSprite::kInputAreaTag)); }
    void TapSend() { Tap(Control(GameChatSprite::kSendTag)); }
    void TapFace(int face) { Tap(FindPicture("chat_face_" + std::to_string(face) + ".png")); }
    std::string Input() const { return Find<GameChatSprite>()->getLastInputString(); }
    void ScrollUp(float points) { Slide({480, 130}, {480, 130 + points}); }
    engine::Node* Bubble(ViewChair view) const { return Layer().ChildByTag(ChatPopLayer::kFirstBubbleTag + view); }

    void Says(ViewChair view, std::string_view utf8) { Hear(setup.players[ChairAt(view)].playerId, utf8); }
    // The text is sent as GB2312 in a field of kMaxChatTextBytes + 1 bytes, followed by its real
    // length. The padding is unsigned, so a longer text would wrap it to a huge count.
    void Hear(int16_t playerId, std::string_view utf8) {
        const std::string text = Utils::UTF_8ToGB2312(utf8);
        const size_t padding = kMaxChatTextBytes + 1 - text.size();
        Receive(108, 0, test::Body().Int(playerId, 2).Int(0).Text(text).Zeros(padding).Int(std::ssize(text)));
    }

    // The message expected from the player. Unlike in Hear, the zeros after the text do not shrink
    // as it grows.
    static test::Lines Request(int soundId, std::string_view utf8) {
        const std::string text = Utils::UTF_8ToGB2312(utf8);
        return {test::Wire(108, 100, test::Body().Int(soundId).Text(text).Zeros(kMaxChatTextBytes + 1))};
    }
};
