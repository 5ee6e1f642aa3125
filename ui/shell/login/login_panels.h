// What covers the input area while a login is under way: its progress, and the picture code.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine.h"

class ProgressPanel {
public:
    static constexpr int kDotsTag = 20001;

    // The scene is borrowed. What the login layout lacks is left out.
    ProgressPanel(engine::Node& scene, const engine::Layout& layout);

    void Show(const std::string& account);
    void Hide();

private:
    void SetShown(bool shown);
    engine::Sprite* AddDots();

    engine::Node& m_scene;
    // Each may be null.
    engine::Node* m_panel;
    engine::Node* m_cancelWords;
    engine::Node* m_inputArea;
    engine::Node* m_loginWords;
};

class VerifyCodePanel {
public:
    // Null when the login layout lacks the panel or one of its parts.
    static std::unique_ptr<VerifyCodePanel> Bind(const engine::Layout& layout, std::function<void()> onRefresh,
                                                 std::function<void()> onSend);

    // With an empty field. Without a picture it keeps the last one.
    void Show(engine::Image* picture);
    void Hide();
    const std::string& Code() const { return m_field.Text(); }

private:
    struct Widgets {
        engine::Node* panel;
        engine::Sprite* display;
        engine::Node* hint;
        engine::TextField* field;
        engine::Node* fieldBackground;
        engine::Node* send;
    };

    VerifyCodePanel(const Widgets& widgets, std::function<void()> onRefresh, std::function<void()> onSend);

    engine::Node& m_panel;
    engine::Sprite& m_display;
    engine::Node& m_hint;
    engine::TextField& m_field;
};
