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

}  // namespace

void ProgressPanel::Show(const std::string& account) {
    Hide();
    SetShown(true);
    LoadingAni::Show(true);

    engine::Node& panel = Panel();
    engine::Node* number = AddNumberLabel(panel, account, {0, kNumberY});
    engine::Node* words = panel.AddNew<engine::Sprite>("Login_loading.png");
    engine::Node* dots = AddDots();
    number->SetX((panel.Width() - number->Width() - words->Width() - dots->Width()) / 2);
    words->PlaceAt({number->X() + number->Width(), kWordsY}, engine::kMiddleLeft);
    dots->PlaceAt(panel.GetPosition() + engine::Point(words->X() + words->Width(), kWordsY), engine::kMiddleLeft);
}

void ProgressPanel::Hide() {
    SetShown(false);
    Panel().RemoveAllChildren();
    LoadingAni::Hiden();
    m_scene.RemoveChildByTag(kDotsTag);
}

void ProgressPanel::SetShown(bool shown) {
    Panel().SetVisible(shown);
    m_layout.FindByName("login_cancel")->SetVisible(shown);
    m_layout.FindByName("login_container")->SetVisible(!shown);
    m_layout.FindByName("login_login")->SetVisible(!shown);
}

engine::Sprite* ProgressPanel::AddDots() {
    auto* dots = m_scene.AddNew<engine::Sprite>("Login_loading_dot_1.png");
    dots->SetTag(kDotsTag);
    auto frames = engine::Pictures::Shared().NumberedFrames("Login_loading_dot_", 1, kDotFrames);
    dots->Run(engine::RepeatForever(engine::Animate(std::move(frames), kSecondsPerDot)));
    return dots;
}

VerifyCodePanel::VerifyCodePanel(engine::Node& layout, std::function<void()> onRefresh, std::function<void()> onSend)
    : m_panel(*layout.FindByName("login_verifycode")),
      m_display(*m_panel.FindByName<engine::Sprite>("login_verifycode_display")),
      m_hint(*m_panel.FindByName("login_verifycode_hint")),
      m_field(*m_panel.FindByName<engine::TextField>("login_verifycode_input")) {
    m_field.SetInputKind(engine::InputKind::Text);
    m_field.SetMaxLength(kMaxCodeLength);
    m_field.Delegate().attached = [this] { m_hint.SetVisible(false); };
    m_panel.FindByName("login_verifycode_input_bg")->Taps().release = [this] { m_field.AttachKeyboard(); };
    m_panel.FindByName("login_verifycode_pop_ok")->Taps().release = std::move(onSend);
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
