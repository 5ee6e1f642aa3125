// The help page: tabs for the rules, the beans, the feedback form and the notices.
#pragma once

#include <array>

#include "ui/base/base_layer.h"

namespace engine {
class Label;
class TextField;
struct HttpResponse;
}  // namespace engine

class HelpPopLayer : public BaseLayer {
public:
    static constexpr float kSlideSeconds = 0.3F;

    static HelpPopLayer* Create(BaseScene* scene) { return engine::Create<HelpPopLayer>(scene); }

    void gameRuleItemClicked() { SelectTab(Tab::Rules); }
    void beansItemClicked() { SelectTab(Tab::Beans); }
    void feedbackItemClicked() { SelectTab(Tab::Feedback); }
    void aboutItemClicked() { SelectTab(Tab::About); }
    void sendFeedBackItemClicked();
    // Slides the page out to the right, and then removes it.
    void backItemClicked();
    void removeHelpPopLayer();

    void OnTouchEnded(const engine::Touch& touch) override;
    bool OnBackKey() override;
    // The settings would open unseen beneath the page.
    bool OnMenuKey() override { return true; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    enum class Tab { Rules, Beans, Feedback, About };

    // The widgets of the feedback tab, which are null while it is not built.
    struct Form {
        engine::Node* leftHalf = nullptr;
        engine::TextField* field = nullptr;
        engine::Label* display = nullptr;
        engine::Node* sendItem = nullptr;
        bool cursorShown = false;
    };

    void constructUI();
    void AddTabItems();
    void SelectTab(Tab tab);
    void BuildTab(Tab tab);
    void constructGameRuleUI();
    void constructJoyalBeanUI();
    void constructAboutUI();
    static void LoadSheets();
    static void UnloadSheets();
    float PaperLeft() const;
    void ShowPage(engine::Node* page);

    void constructFeedbackUI();
    void AddInput(engine::Point center, engine::Size box);
    void ReleaseKeyboard();
    void OnKeyboardAttached();
    void OnKeyboardDetached();
    void OnTextChanged();
    void RestartCursor(float seconds);
    void updateCursor();
    void sendCallBack(const engine::HttpResponse& response);

    engine::Node* m_content = nullptr;
    std::array<engine::Node*, 4> m_tabItems{};
    engine::Node* m_selectedShadow = nullptr;
    engine::Node* m_focusTip = nullptr;
    engine::Node* m_page = nullptr;  // What the selected tab shows.
    Tab m_tab = Tab::Rules;
    Form m_form;
    bool m_closing = false;
};
