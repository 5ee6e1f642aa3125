#include "ui/shell/login/login_panels.h"

#include "ui/base/loading_ani.h"
#include "ui/shell/login/number_label.h"

namespace {

constexpr float kNumberY = 30;
constexpr float kWordsY = 38;
constexpr int kDotFrames = 3;
constexpr float kSecondsPerDot = 0.3F;

constexpr engine::Size kCodePictureSize{246, 93};
constexpr int kMaxCodeLength = 6;

void ShowIfFound(engine::Node* widget, bool shown) {
    if (widget) widget->SetVisible(shown);
}

}  // namespace

ProgressPanel::ProgressPanel(engine::Node& scene, const engine::Layout& layout)
    : m_scene(scene),
      m_panel(layout.Find<engine::Panel>("login_loging")),
      m_cancelWords(layout.Find<engine::Sprite>("login_cancel")),
      m_inputArea(layout.Find<engine::Panel>("login_container")),
      m_loginWords(layout.Find<engine::Sprite>("login_login")) {}

void ProgressPanel::Show(const std::string& account) {
    Hide();
    SetShown(true);
    LoadingAni::Show(true);
    if (!m_panel) return;

    engine::Node& panel = *m_panel;
    engine::Node* number = AddNumberLabel(panel, account, {0, kNumberY});
    engine::Node* words = panel.AddNew<engine::Sprite>("Login_loading.png");
    engine::Node* dots = AddDots();
    number->SetX((panel.Width() - number->Width() - words->Width() - dots->Width()) / 2);
    words->PlaceAt({number->X() + number->Width(), kWordsY}, engine::kMiddleLeft);
    dots->PlaceAt(panel.GetPosition() + engine::Point(words->X() + words->Width(), kWordsY), engine::kMiddleLeft);
}

void ProgressPanel::Hide() {
    SetShown(false);
    if (m_panel) m_panel->RemoveAllChildren();
    LoadingAni::Hiden();
    m_scene.RemoveChildByTag(kDotsTag);
}

void ProgressPanel::SetShown(bool shown) {
    ShowIfFound(m_panel, shown);
    ShowIfFound(m_cancelWords, shown);
    ShowIfFound(m_inputArea, !shown);
    ShowIfFound(m_loginWords, !shown);
}

engine::Sprite* ProgressPanel::AddDots() {
    auto* dots = m_scene.AddNew<engine::Sprite>("Login_loading_dot_1.png");
    dots->SetTag(kDotsTag);
    auto frames = engine::Pictures::Shared().NumberedFrames("Login_loading_dot_", 1, kDotFrames);
    dots->Run(engine::RepeatForever(engine::Animate(std::move(frames), kSecondsPerDot)));
    return dots;
}

std::unique_ptr<VerifyCodePanel> VerifyCodePanel::Bind(const engine::Layout& layout, std::function<void()> onRefresh,
                                                       std::function<void()> onSend) {
    const Widgets widgets{
        .panel = layout.Find<engine::Panel>("login_verifycode"),
        .display = layout.Find<engine::Sprite>("login_verifycode_display"),
        .hint = layout.Find<engine::Label>("login_verifycode_hint"),
        .field = layout.Find<engine::TextField>("login_verifycode_input"),
        .fieldBackground = layout.Find<engine::Sprite>("login_verifycode_input_bg"),
        .send = layout.Find<engine::Button>("login_verifycode_pop_ok"),
    };
    const bool complete =
        widgets.panel && widgets.display && widgets.hint && widgets.field && widgets.fieldBackground && widgets.send;
    return std::unique_ptr<VerifyCodePanel>(
        complete ? new VerifyCodePanel(widgets, std::move(onRefresh), std::move(onSend)) : nullptr);
}

VerifyCodePanel::VerifyCodePanel(const Widgets& widgets, std::function<void()> onRefresh, std::function<void()> onSend)
    : m_panel(*widgets.panel), m_display(*widgets.display), m_hint(*widgets.hint), m_field(*widgets.field) {
    m_field.SetInputKind(engine::InputKind::Text);
    m_field.SetMaxLength(kMaxCodeLength);
    m_field.Delegate().attached = [this] { m_hint.SetVisible(false); };
    widgets.fieldBackground->Taps().release = [this] { m_field.AttachKeyboard(); };
    widgets.send->Taps().release = std::move(onSend);
    m_display.Taps().release = std::move(onRefresh);
}

void VerifyCodePanel::Show(engine::Image* picture) {
    if (picture) {
        m_display.SetImage(picture);
        m_display.SetScale(kCodePictureSize.width / m_display.Width(), kCodePictureSize.height / m_display.Height());
    }
    m_field.DetachKeyboard();
    m_field.SetText("");
    m_hint.SetVisible(true);
    m_panel.SetVisible(true);
}

void VerifyCodePanel::Hide() {
    m_field.DetachKeyboard();
    m_panel.SetVisible(false);
}
