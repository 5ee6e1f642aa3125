#include "ui/base/message_box.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "ui/base/base_scene.h"
#include "ui/base/half_image_menu_item.h"
#include "ui/base/style.h"

namespace {

constexpr const char* kSheet = "MessageboxImages.plist";
constexpr int kButtonTouchPriority = -512;
constexpr float kButtonOffset = 120;
constexpr float kTextMargins = 100;
constexpr float kFontSize = 32;

constexpr const char* kCancel = "Messagebox_Cancel.png";

struct ButtonSet {
    MessageType type;
    const char* first;
    const char* second;
};

constexpr ButtonSet kButtonSets[] = {
    {MessageType::Ok, "Messagebox_Ok.png", nullptr},
    {MessageType::Cancel, kCancel, nullptr},
    {MessageType::OkCancel, "Messagebox_Ok.png", kCancel},
    {MessageType::UpdateNowLater, "Messagebox_UpdateNow.png", "Messagebox_UpdateLater_And.png"},
    {MessageType::ExitCancel, "Messagebox_Exit.png", kCancel},
    {MessageType::GetCancel, "Messagebox_Get.png", kCancel},
    {MessageType::GotoCancel, "Messagebox_Goto.png", kCancel},
    {MessageType::LeaveCancel, "Messagebox_Leave.png", kCancel},
    {MessageType::PayCancel, "Messagebox_ConfirmPay.png", kCancel},
};

struct TextPlacement {
    engine::Align align;
    int topMargin;
};

// The taller the text, the nearer to the top it starts.
TextPlacement PlacementFor(int textHeight) {
    if (textHeight < 60) return {engine::Align::Center, 80};
    return {engine::Align::Left, textHeight < 100 ? 40 : 15};
}

engine::Action BounceIn() {
    using namespace engine;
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
    SetTag(kMessageBoxTagBase + id);
    SetKeysEnabled(true);
    TakeTouches(kModalTouchPriority, engine::Swallow::Yes);
    return true;
}

// The sheet is decoded on another thread, so that the frame that opens the box is not held up by it. The box takes
// touches and keys at once, and shows in the frame in which its sheet is in.
void PopLayer::Build(MessageType type, const std::string& text, bool dimmed) {
    engine::Pictures::Shared().LoadSheetsInBackground({kSheet}, *this, [this, type, text, dimmed] {
        if (dimmed) AddNew<engine::ColorLayer>(engine::kBlack, kDimOpacity);
        AddBackground();
        if (!text.empty()) AddText(text);
        AddButtons(type);
    });
}

void PopLayer::AddBackground() {
    m_background = AddNew<engine::Sprite>("Messagebox_Bkg.png");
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

    const int height = static_cast<int>(label->Height());
    const TextPlacement placement = PlacementFor(height);
    label->SetAlignment(placement.align);
    label->SetPosition({m_background->Width() / 2, m_background->Height() - placement.topMargin - height / 2});
}

void PopLayer::AddButtons(MessageType type) {
    const auto* set = std::ranges::find(kButtonSets, type, &ButtonSet::type);
    if (set == std::end(kButtonSets)) return;

    auto* menu = m_background->AddNew<engine::Menu>(kButtonTouchPriority);
    const auto add = [&](const char* label, float offset, BoxAnswer answer) {
        auto* button = HalfImageMenuItem::createWithSpriteFrameName(
            {label, "Messagebox_Button.png", "Messagebox_Button_Sel.png"}, [this, answer] { Answer(answer); });
        button->SetPosition({m_background->Width() / 2 + offset, button->Height()});
        menu->AddChild(button);
    };
    add(set->first, set->second ? -kButtonOffset : 0, BoxAnswer::First);
    if (set->second) add(set->second, kButtonOffset, BoxAnswer::Second);
}

void PopLayer::Answer(BoxAnswer answer) {
    RemoveFromParent();
    if (BaseScene* scene = BaseScene::Running()) scene->OnMessageBoxEvent(m_id, answer);
}

void VADMessageBox::ShowMessage(MessageType type, int id, const std::string& text) {
    BaseScene* scene = BaseScene::m_pCurrentScene;
    if (!scene || (id != kBoxNotice && scene->ChildByTag(kMessageBoxTagBase + id))) return;

    PopLayer* box = PopLayer::Create(nullptr, id);
    if (!box) return;
    box->Build(type, text, IsNeedDrawBgShadowLayer());
    scene->AddChild(box);
}

bool VADMessageBox::IsNeedDrawBgShadowLayer() {
    const BaseScene* scene = BaseScene::Running();
    return !scene || std::ranges::none_of(scene->Children(), [](const engine::Ref<engine::Node>& child) {
        return dynamic_cast<BaseLayer*>(child.Get()) && child->Tag() >= kMessageBoxTagBase;
    });
}
