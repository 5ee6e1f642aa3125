/*
 * Builds modal boxes and reports their answers. ShowMessage turns away an id that is already
 * shown, creates a PopLayer, requests its sheet and adds it to the current scene; the callback of
 * that request then fills the box. A button or the back key leads to Answer, which takes the box
 * away and tells the running scene. Where pictures are missing, plain drawings take their place in
 * the same layout code.
 */
#include "ui/base/message_box.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/engine/engine.h"
#include "ui/base/base_scene.h"
#include "ui/base/half_image_menu_item.h"
#include "ui/base/style.h"

namespace {

constexpr const char* kSheet = "MessageboxImages.plist";
// Lower than the box's own -256. The box swallows touches at that priority, so its buttons have to
// be asked before it.
constexpr int kButtonTouchPriority = -512;
constexpr float kButtonOffset = 120;
// Both sides together: in a box 700 wide the text wraps at 600, which leaves 50 on the left and 50
// on the right.
constexpr float kTextMargins = 100;
constexpr float kFontSize = 32;

constexpr const char* kBackground = "Messagebox_Bkg.png";
constexpr const char* kButtonHalf = "Messagebox_Button.png";
constexpr const char* kButtonHalfPressed = "Messagebox_Button_Sel.png";

// A button's caption picture, and its words for a box drawn without its sheet.
struct Caption {
    const char* picture;
    const char* words;
};

constexpr Caption kOk{"Messagebox_Ok.png", "确定"};
constexpr Caption kCancel{"Messagebox_Cancel.png", "取消"};

struct ButtonSet {
    MessageType type;
    Caption first;
    // Empty for a box with one button, which then stands in the middle.
    std::optional<Caption> second;
};

const ButtonSet kButtonSets[] = {
    {MessageType::Ok, kOk, std::nullopt},
    {MessageType::Cancel, kCancel, std::nullopt},
    {MessageType::OkCancel, kOk, kCancel},
    {MessageType::UpdateNowLater,
     {"Messagebox_UpdateNow.png", "立即更新"},
     Caption{"Messagebox_UpdateLater_And.png", "稍后再说"}},
    {MessageType::ExitCancel, {"Messagebox_Exit.png", "退出"}, kCancel},
    {MessageType::GetCancel, {"Messagebox_Get.png", "去获取"}, kCancel},
    {MessageType::GotoCancel, {"Messagebox_Goto.png", "前往"}, kCancel},
    {MessageType::LeaveCancel, {"Messagebox_Leave.png", "离开"}, kCancel},
    {MessageType::PayCancel, {"Messagebox_ConfirmPay.png", "确认支付"}, kCancel},
};

// A box whose pictures cannot be read is drawn plainly, as large as they are, so that its buttons are where they
// always are and can be read and tapped.
constexpr engine::Size kPlainBoxSize{700, 270};
constexpr engine::Size kPlainButtonSize{184, 62};
constexpr engine::Color kPlainBoxColor{250, 234, 196};
constexpr engine::Color kPlainButtonColor{230, 172, 50};
constexpr engine::Color kPlainPressedColor{196, 140, 36};
constexpr engine::Color kPlainEdgeColor{150, 92, 34};
constexpr float kPlainBoxEdge = 5;
constexpr float kPlainButtonEdge = 2;
constexpr float kCaptionSize = 28;

// Framed, so that it stands out from what lies beneath.
engine::Sprite* PlainPicture(engine::Size size, engine::Color color, float edge) {
    auto* picture = engine::Make<engine::Sprite>();
    picture->SetSize(size);
    picture->SetCascadeOpacity(true);
    picture->AddNew<engine::ColorLayer>(kPlainEdgeColor, engine::kOpaque, size);
    // Lies on the edge-coloured layer and leaves a rim of it showing. For the plain box, 700 by
    // 270 with an edge of 5, this layer is 690 by 260 at (5, 5).
    picture
        ->AddNew<engine::ColorLayer>(color, engine::kOpaque,
                                     engine::Size(size.width - 2 * edge, size.height - 2 * edge))
        ->SetPosition({edge, edge});
    return picture;
}

engine::Sprite* PlainButtonLook(const char* words, engine::Color color) {
    engine::Sprite* look = PlainPicture(kPlainButtonSize, color, kPlainButtonEdge);
    auto* label = look->AddNew<engine::Label>(words, "Marker Felt", kCaptionSize);
    label->SetColor(kBrownText);
    label->SetPosition(look->GetSize().Center());
    return look;
}

engine::Button* MakeButton(const Caption& caption, std::function<void()> onTap) {
    const engine::Pictures& pictures = engine::Pictures::Shared();
    // All three frames or none: if just the pressed half is missing, the whole button is drawn
    // plainly, so that its two looks match.
    if (pictures.HasFrame(caption.picture) && pictures.HasFrame(kButtonHalf) && pictures.HasFrame(kButtonHalfPressed)) {
        return HalfImageMenuItem::createWithSpriteFrameName({caption.picture, kButtonHalf, kButtonHalfPressed},
                                                            std::move(onTap));
    }
    auto* button = engine::Make<engine::Button>(engine::ButtonPictures{}, std::move(onTap));
    button->SetLook(engine::Look::Normal, PlainButtonLook(caption.words, kPlainButtonColor));
    button->SetLook(engine::Look::Pressed, PlainButtonLook(caption.words, kPlainPressedColor));
    return button;
}

struct TextPlacement {
    engine::Align align;
    int topMargin;
};

// The taller the text, the nearer to the top it starts.
TextPlacement PlacementFor(int textHeight) {
    // A height of 59 is centred with a margin of 80, heights from 60 to 99 are left-aligned with
    // 40, and from 100 on the margin is 15.
    if (textHeight < 60) return {engine::Align::Center, 80};
    return {engine::Align::Left, textHeight < 100 ? 40 : 15};
}

engine::Action BounceIn() {
    using namespace engine;
    // Grows from the scale of 0 that AddBackground sets, then dips to 0.95 and 0.98, in 0.66
    // seconds altogether. The last step has to end at 1, since nothing sets the scale afterwards.
    return Sequence(ScaleTo(0.15F, 1), Delay(0.02F), ScaleTo(0.1F, 0.95F), Delay(0.01F), ScaleTo(0.11F, 1),
                    Delay(0.01F), ScaleTo(0.12F, 0.98F), Delay(0.01F), ScaleTo(0.13F, 1));
}

}  // namespace

PopLayer::~PopLayer() {
    engine::Pictures::Shared().UnloadSheet(kSheet);
}

bool PopLayer::init(BaseScene* scene, int id) {
    if (!BaseLayer::init(scene)) return false;
    m_id = id;
    // Tagged here and not in Build, so that ShowMessage finds the box by its id even while the
    // sheet is still loading.
    SetTag(kMessageBoxTagBase + id);
    SetKeysEnabled(true);
    TakeTouches(kModalTouchPriority, engine::Swallow::Yes);
    return true;
}

// The sheet is decoded on another thread, so that the frame that opens the box is not held up by it. The box takes
// touches and keys at once, and shows in the frame in which its sheet is in.
void PopLayer::Build(MessageType type, const std::string& text, bool dimmed) {
    // The text is captured by value, as the caller's string may be gone when the callback runs.
    // Inside, the dimming goes first to lie beneath the box, and AddBackground comes before the
    // text and buttons because both are placed on m_background.
    engine::Pictures::Shared().LoadSheetsInBackground({kSheet}, *this, [this, type, text, dimmed] {
        if (dimmed) AddNew<engine::ColorLayer>(engine::kBlack, kDimOpacity);
        AddBackground();
        if (!text.empty()) AddText(text);
        AddButtons(type);
    });
}

void PopLayer::AddBackground() {
    m_background = engine::Pictures::Shared().HasFrame(kBackground)
                       ? engine::Make<engine::Sprite>(kBackground)
                       : PlainPicture(kPlainBoxSize, kPlainBoxColor, kPlainBoxEdge);
    AddChild(m_background);
    m_background->SetPosition(m_winSize.Center());
    m_background->SetCascadeOpacity(true);
    m_background->SetScale(0);
    m_background->Run(BounceIn());
}

bool PopLayer::OnBackKey() {
    Answer(BoxAnswer::BackKey);
    return true;
}

void PopLayer::AddText(const std::string& text) {
    auto* label = m_background->AddNew<engine::Label>(text, "Marker Felt", kFontSize);
    label->SetBox({m_background->Width() - kTextMargins, 0});
    label->SetColor(kBrownText);

    // Read after the width limit is set, because wrapping decides how tall the text is.
    const int height = static_cast<int>(label->Height());
    const TextPlacement placement = PlacementFor(height);
    label->SetAlignment(placement.align);
    // Positions count from the bottom and name the label's centre. In a plain box 270 high, a text
    // of height 50 has a margin of 80 and is centred at 270 - 80 - 25 = 165.
    label->SetPosition({m_background->Width() / 2, m_background->Height() - placement.topMargin - height / 2});
}

void PopLayer::AddButtons(MessageType type) {
    const auto* set = std::ranges::find(kButtonSets, type, &ButtonSet::type);
    // A type without a row gives a box with no buttons, which the back key can still answer.
    if (set == std::end(kButtonSets)) return;

    auto* menu = m_background->AddNew<engine::Menu>(kButtonTouchPriority);
    const auto add = [&](const Caption& caption, float offset, BoxAnswer answer) {
        engine::Button* button = MakeButton(caption, [this, answer] { Answer(answer); });
        // In a box 700 wide, a single button stands at 350 and a pair at 230 and 470. Plain
        // buttons are 184 wide, so a pair keeps a gap of 56.
        button->SetPosition({m_background->Width() / 2 + offset, button->Height()});
        menu->AddChild(button);
    };
    add(set->first, set->second ? -kButtonOffset : 0, BoxAnswer::First);
    if (set->second) add(*set->second, kButtonOffset, BoxAnswer::Second);
}

void PopLayer::Answer(BoxAnswer answer) {
    // The box goes before the answer is told, so that a layer hearing it can show a box with the
    // same id again. Were it still a child, ShowMessage would find its tag and do nothing.
    RemoveFromParent();
    // With no running BaseScene, as during a slide, the box closes and no scene hears the answer.
    if (BaseScene* scene = BaseScene::Running()) scene->OnMessageBoxEvent(m_id, answer);
}

void VADMessageBox::ShowMessage(MessageType type, int id, const std::string& text) {
    BaseScene* scene = BaseScene::m_pCurrentScene;
    if (!scene || (id != kBoxNotice && scene->ChildByTag(kMessageBoxTagBase + id))) return;

    // The box gets no scene, so its m_scene stays null; Answer looks up the running scene itself.
    PopLayer* box = PopLayer::Create(nullptr, id);
    if (!box) return;
    // Asked before the box is added. Afterwards the box would find its own tag among the scene's
    // children and never dim anything.
    box->Build(type, text, IsNeedDrawBgShadowLayer());
    scene->AddChild(box);
}

void VADMessageBox::ShowDamagedFiles() {
    ShowMessage(MessageType::Ok, kBoxDamagedFiles, "游戏文件已损坏，请重新安装游戏。");
}

void VADMessageBox::ShowNoNetwork() {
    ShowMessage(MessageType::Ok, kBoxNoNetwork, " 没有可用网络, 请稍后再试。 ");
}

bool VADMessageBox::IsNeedDrawBgShadowLayer() {
    const BaseScene* scene = BaseScene::Running();
    // Any open box counts, even one that was built without dimming, so the darkness does not add
    // up when boxes stack. The cast keeps other nodes with large tags from being taken for boxes.
    return !scene || std::ranges::none_of(scene->Children(), [](const engine::Ref<engine::Node>& child) {
        return dynamic_cast<BaseLayer*>(child.Get()) && child->Tag() >= kMessageBoxTagBase;
    });
}
