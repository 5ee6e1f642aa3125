// The help page's feedback tab: the form, its cursor, and sending.
#include "platform/engine/engine.h"
#include "ui/base/message_box.h"
#include "ui/popups/help/feedback_post.h"
#include "ui/popups/help/help_pop_layer.h"
#include "ui/popups/help/help_text.h"

using namespace engine;

namespace {

constexpr Size kFormSize{help::kPageWidth, 586};
constexpr Point kFirstIntroAt{15, kFormSize.height - 60};
constexpr Point kSecondIntroAt{15, kFormSize.height - 100};
constexpr Point kHotlineAt{15, 20};
constexpr float kGap = 15;
constexpr float kInputMargins = 30;
constexpr Point kInputAreaShift{-70, 20};
constexpr int kLeftHalfTag = 180;
constexpr int kRightHalfTag = 181;

constexpr Color kFieldColor{176, 125, 3};
constexpr Color kPlaceholderColor{142, 104, 81};
constexpr Color kDisplayColor{95, 43, 21};
constexpr int kMaxCharacters = 150;

constexpr const char* kCursorTimer = "cursor";
constexpr float kBlinkSeconds = 0.5F;
// Not zero but short enough to look immediate after a key press.
constexpr float kAtOnceSeconds = 0.01F;

void AddLine(Node& form, const char* text, Point corner) {
    help::AddText(form, text, help::kLargeText)->PlaceAt(corner, kBottomLeft);
}

// The halves meet at the middle of the form. For a width of 623 that is x = 311: the left one is
// centred half its width before it, the right one, mirrored, half its width after it. The given
// top is the upper edge of both.
Sprite* AddFrameHalf(Node& form, int tag, float top) {
    auto* half = form.AddNew<Sprite>("help_feedback_input_shadow.png");
    const bool right = tag == kRightHalfTag;
    half->SetTag(tag);
    half->SetFlippedX(right);
    half->SetPosition({std::floor(form.Width() / 2) + (right ? 1 : -1) * half->Width() / 2, top - half->Height() / 2});
    return half;
}

}  // namespace

void HelpPopLayer::constructFeedbackUI() {
    // Has to come first, because it sets m_page, which everything below is added to.
    ShowPage(Make<Panel>(kFormSize));
    AddLine(*m_page, "真诚的邀请您写下意见和建议，我们将会非常", kFirstIntroAt);
    AddLine(*m_page, "重视，谢谢您！", kSecondIntroAt);
    m_form.leftHalf = AddFrameHalf(*m_page, kLeftHalfTag, kSecondIntroAt.y - kGap);
    const Rect right = AddFrameHalf(*m_page, kRightHalfTag, kSecondIntroAt.y - kGap)->BoundingBox();
    // The right half's left edge is the seam, so the input is centred over both halves. Halves 280
    // wide give it 2 * 280 - 30 = 530.
    AddInput({right.x, right.Center().y}, {2 * right.width - kInputMargins, right.height - kInputMargins});

    const ButtonPictures pictures{"help_feedback_send_normal.png", "help_feedback_send_selected.png",
                                  "help_feedback_send_disabled.png"};
    auto* send =
        m_page->AddNew<Menu>(help::kMenuTouchPriority)->AddNew<Button>(pictures, [this] { sendFeedBackItemClicked(); });
    // Ends flush with the frame's right edge, 15 below its bottom.
    send->PlaceAt({right.Right() - send->Width(), right.y - kGap - send->Height()}, kBottomLeft);
    m_form.sendItem = send;
    AddLine(*m_page, "暂无客服热线，如有问题请在此留言。", kHotlineAt);
}

// The field takes the typing; the label over it shows the same text with a cursor.
void HelpPopLayer::AddInput(Point center, Size box) {
    m_form.field = m_page->AddNew<TextField>("点击此处输入您的意见和建议，谢谢！", help::kFont, help::kLargeText);
    m_form.field->SetColor(kFieldColor);
    m_form.field->SetPlaceholderColor(kPlaceholderColor);
    m_form.display = help::AddText(*m_page, "", help::kLargeText);
    m_form.display->SetColor(kDisplayColor);
    for (Label* label : {static_cast<Label*>(m_form.field), m_form.display}) {
        label->SetBox(box);
        label->SetPosition(center);
    }
    // The limit looks at the length before the insertion: at 149 characters another one is let in,
    // at 150 none is. The handlers reach the widgets through m_form, so they need it filled for as
    // long as the field can call them.
    m_form.field->Delegate() = {
        .mayInsert = [this](const std::string&) { return m_form.field->CharacterCount() < kMaxCharacters; },
        .attached = [this] { OnKeyboardAttached(); },
        .detached = [this] { OnKeyboardDetached(); },
        .inserted = [this] { OnTextChanged(); },
        .deleted = [this] { OnTextChanged(); },
    };
}

void HelpPopLayer::OnTouchEnded(const Touch& touch) {
    // The field is null on the other tabs, where a touch has nothing to do.
    if (!m_form.field || m_closing) return;
    const Node& half = *m_form.leftHalf;
    const Point corner = half.GetPosition() + Point(half.Width(), -half.Height() / 2) + kInputAreaShift;
    if (!Rect(corner, {2 * half.Width(), half.Height()}).Contains(touch.location)) return;
    m_form.field->AttachKeyboard();
}

void HelpPopLayer::ReleaseKeyboard() {
    if (m_form.field) m_form.field->DetachKeyboard();
    // Starts the next round from a hidden cursor, so that its first update shows the bar.
    m_form.cursorShown = false;
}

void HelpPopLayer::OnKeyboardAttached() {
    // The field goes on taking the typing but is made invisible, or its text and placeholder would
    // show through the label.
    m_form.field->SetOpacity(0);
    RestartCursor(kBlinkSeconds);
}

void HelpPopLayer::OnKeyboardDetached() {
    // updateCursor schedules itself again each time, so the blinking would go on without this.
    Unschedule(kCursorTimer);
    // Rewrites the label without the bar, which may have been showing at this moment.
    m_form.display->SetText(m_form.field->Text());
    // Only an empty field comes back into view, to show its placeholder. Otherwise the label alone
    // keeps showing the text.
    if (m_form.field->Text().empty()) m_form.field->SetOpacity(kOpaque);
}

void HelpPopLayer::OnTextChanged() {
    // The label gets its new text in updateCursor, so a key press asks for that after 0.01 seconds
    // instead of waiting up to half a second for the next blink.
    RestartCursor(kAtOnceSeconds);
}

void HelpPopLayer::RestartCursor(float seconds) {
    ScheduleOnce(kCursorTimer, seconds, [this] { updateCursor(); });
}

// Flips the bar, redraws the text and books the next call, so a full blink takes two calls, or one
// second.
void HelpPopLayer::updateCursor() {
    m_form.cursorShown = !m_form.cursorShown;
    m_form.display->SetText(m_form.field->Text() + (m_form.cursorShown ? "|" : ""));
    RestartCursor(kBlinkSeconds);
}

void HelpPopLayer::sendFeedBackItemClicked() {
    if (!m_form.field || m_form.field->Text().empty()) return;
    std::optional<HttpRequest> post = help::MakeFeedbackPost(m_form.field->Text());
    // Without a saved account nothing is sent, and the button stays enabled.
    if (!post) return;
    // The answer is shown even if the page has closed by then.
    HttpClient::Shared().Send(this, std::move(*post),
                              [self = Ref(this)](const HttpResponse& response) { self->sendCallBack(response); });
    // Holds back a second post from this form until sendCallBack enables the button again.
    m_form.sendItem->SetEnabled(false);
}

void HelpPopLayer::sendCallBack(const HttpResponse& response) {
    VADMessageBox::Show(MessageType::Ok, kBoxFeedbackResult, response.succeeded ? "发送成功" : "发送失败");
    // The result box is shown in any case, but the form may be gone by now, through another tab or
    // a closed page.
    if (!m_form.field) return;
    m_form.sendItem->SetEnabled(true);
    // After a failure the text stays, so that the player can send it again.
    if (!response.succeeded) return;

    // Without the keyboard, so that the next tap brings the cursor back.
    ReleaseKeyboard();
    m_form.field->SetText("");
    // Called once more now that the text is empty: this clears the label and brings the
    // placeholder back, which the release above could not do while the old text was still there.
    OnKeyboardDetached();
}
