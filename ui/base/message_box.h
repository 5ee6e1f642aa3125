// The modal box with a text and up to two buttons. Its answer goes to the running scene's OnMessageBoxEvent.
#pragma once

#include <string>

#include "platform/engine/nodes/sprite.h"
#include "ui/base/base_layer.h"
#include "ui/base/singleton.h"

// A box's tag is its id plus this, so that it can be found among its scene's children.
inline constexpr int kMessageBoxTagBase = 0x10000;

class PopLayer : public BaseLayer {
public:
    static PopLayer* Create(BaseScene* scene, int id) { return engine::Create<PopLayer>(scene, id); }
    ~PopLayer() override;

    using BaseLayer::init;
    bool init(BaseScene* scene, int id);
    void Build(MessageType type, const std::string& text, bool dimmed);

    bool OnBackKey() override;
    bool OnMenuKey() override { return true; }

private:
    void AddBackground();
    void AddText(const std::string& text);
    void AddButtons(MessageType type);
    void Answer(BoxAnswer answer);

    engine::Sprite* m_background = nullptr;
    int m_id = kBoxNotice;
};

// It keeps no state: the scene's children are the state.
class VADMessageBox : public Singleton<VADMessageBox> {
public:
    // The text is UTF-8. A box whose id is already shown is not shown again; only plain notices stack.
    static void Show(MessageType type, int id, const std::string& text) { ShowMessage(type, id, text); }
    static void ShowMessage(MessageType type, int id, const std::string& text);
    // Box kBoxDamagedFiles: a file of the install that the screen cannot go without is missing or damaged.
    static void ShowDamagedFiles();
    // Box kBoxNoNetwork: the hall could not make the link that the screen needs.
    static void ShowNoNetwork();

    // False while another box dims the running scene.
    static bool IsNeedDrawBgShadowLayer();
};
