// What covers the input area while a login is under way: its progress, and the picture code.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/engine.h"

class ProgressPanel {
public:
    static constexpr int kDotsTag = 20001;

    // Both are borrowed. `layout` is the root of the login layout.
    ProgressPanel(engine::Node& scene, engine::Node& layout) : m_scene(scene), m_layout(layout) {}

    void Show(const std::string& account);
    void Hide();

private:
    engine::Node& Panel() { return *m_layout.FindByName("login_loging"); }
    void SetShown(bool shown);
    engine::Sprite* AddDots();

    engine::Node& m_scene;
    engine::Node& m_layout;
};

class VerifyCodePanel {
public:
    VerifyCodePanel(engine::Node& layout, std::function<void()> onRefresh, std::function<void()> onSend);

    // With an empty field. Without a picture it keeps the last one.
    void Show(engine::Image* picture);
    void Hide();
    const std::string& Code() const { return m_field.Text(); }

private:
    engine::Node& m_panel;
    engine::Sprite& m_display;
    engine::Node& m_hint;
    engine::TextField& m_field;
};
