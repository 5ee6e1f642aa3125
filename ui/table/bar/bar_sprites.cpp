/*
 * Builds three small panels that set figures beside pictures: the beans, the multiple and the
 * progress of a task. A static function makes each panel and then runs its init, which must add
 * the children before a setter can measure or change them. The first two are handed their number
 * and a tap handler, and they set their size anew with each number. The third takes no data from
 * its caller but reads the settings, and shows either the first unfinished task or the picture for
 * completion.
 */
#include "ui/table/bar/bar_sprites.h"

#include <algorithm>

#include "game/settings/user_default.h"
#include "platform/engine/engine.h"

using namespace engine;

namespace {

constexpr int kLabelTag = 1;
constexpr int kCompletedTag = 2;
constexpr int kMenuZ = 1;
constexpr float kBeansY = -5;
constexpr float kLabelOverlap = 10;
constexpr float kGap = 20;

BitmapLabel* AddNumber(Node& panel, std::string text) {
    auto* label = Make<BitmapLabel>(std::move(text), "fonts/BottomBarNumsFont.fnt");
    panel.AddChild(label, 0, kLabelTag);
    return label;
}

Button* AddButton(Node& panel, const ButtonPictures& pictures, std::function<void()> onTap) {
    auto* menu = Make<Menu>();
    // The menu lies one step above the labels, which are added at 0, so a button is drawn over
    // figures that reach into it.
    panel.AddChild(menu, kMenuZ);
    return menu->AddNew<Button>(pictures, std::move(onTap));
}

// The font draws the colon as a slash.
std::string ProgressText(int progress, int target) {
    return std::to_string(progress) + ":" + std::to_string(target);
}

// For a scene not named here the task count is taken as 0, and no task is looked up.
bool HasTasks(int sceneId) {
    return sceneId == kJuniorSceneId || sceneId == kAdvancedSceneId || sceneId == kSeniorSceneId;
}

}  // namespace

JoyalBeanSprite* JoyalBeanSprite::createJoyalBeanWithData(int64_t beans, std::function<void()> onClick) {
    auto* panel = Make<JoyalBeanSprite>();
    panel->initJoyalBeanWithData(beans, std::move(onClick));
    return panel;
}

void JoyalBeanSprite::initJoyalBeanWithData(int64_t beans, std::function<void()> onClick) {
    m_onClick = std::move(onClick);
    m_icon = AddNew<Sprite>("BottomBar_JoyalBeanIcon.png");
    m_icon->SetPosition({0, kBeansY});
    m_label = AddNumber(*this, "0");
    m_buyButton = AddButton(*this, {.normal = "BottomBar_BuyBean.png", .pressed = "BottomBar_BuyBean_Sel.png"},
                            [this] { OnJoyalBeanClicked(); });
    // The height is measured once, with "0" in the label, and must be known before the call below,
    // which uses it to set the size.
    m_height = std::max({m_icon->Height(), m_label->Height(), m_buyButton->Height()});
    setJoyalBeanNumber(beans);
}

void JoyalBeanSprite::setJoyalBeanNumber(int64_t beans) {
    m_beans = beans;
    // The text comes first, since the layout below depends on its new width. With an icon 40 wide,
    // a label of 60 and a button of 50, the label starts at 30, the button is put at 100 + 20 =
    // 120, and the panel becomes 150 wide.
    m_label->SetText(std::to_string(beans));
    m_width = m_icon->Width();
    m_label->PlaceAt({m_width - kLabelOverlap, kBeansY}, kMiddleLeft);
    m_width += m_label->Width();
    m_buyButton->SetPosition({m_width + kGap, kBeansY});
    m_width += m_buyButton->Width();
    SetSize({m_width, m_height});
}

void JoyalBeanSprite::OnJoyalBeanClicked() const {
    // The handler may be empty, and calling an empty std::function throws.
    if (m_onClick) m_onClick();
}

MultipleSprite* MultipleSprite::createMultiPanelWithData(int64_t multiple, std::function<void()> onClick) {
    auto* panel = Make<MultipleSprite>();
    panel->initMultiPanelWithData(multiple, std::move(onClick));
    return panel;
}

void MultipleSprite::initMultiPanelWithData(int64_t multiple, std::function<void()> onClick) {
    m_onClick = std::move(onClick);
    m_button =
        AddButton(*this, {"BottomBar_Multiple.png", "BottomBar_Multiple_Sel.png", "BottomBar_Multiple_Disable.png"},
                  [this] { OnMultipleButtonClicked(); });
    m_label = AddNumber(*this, "0");
    // Placed once only: the label is held by its left edge, so a longer number grows to the right
    // and the button need not move.
    m_label->PlaceAt({m_button->Width() - kLabelOverlap, 0}, kMiddleLeft);
    m_height = std::max(m_button->Height(), m_label->Height());
    setMultipleNumber(multiple);
}

void MultipleSprite::setMultipleNumber(int64_t multiple) {
    m_multiple = multiple;
    m_label->SetText(std::to_string(static_cast<int32_t>(multiple)));
    m_width = m_button->Width() + m_label->Width();
    SetSize({m_width, m_height});
}

void MultipleSprite::OnMultipleButtonClicked() const {
    if (m_onClick) m_onClick();
}

MyMissionProgressSprite* MyMissionProgressSprite::createMissionProgressWithData() {
    auto* panel = Make<MyMissionProgressSprite>();
    panel->initMissionProgressWithData();
    return panel;
}

void MyMissionProgressSprite::initMissionProgressWithData() {
    m_title = AddNew<Sprite>("BottomBar_Text_Mission.png");
    m_title->SetAnchor(kBottomLeft);
    m_label = AddNumber(*this, ProgressText(0, 5));
    // Half the label's size is added because the position is that of its centre; its left edge
    // then lies kGap after the title. It is worked out from the text "0:5", and later texts keep
    // the same point.
    m_label->SetPosition(Point(m_title->Width() + kGap, 0) + m_label->GetSize().Center());

    m_completed = Make<Sprite>("BottomBar_Text_MissionComplete.png");
    // Wide enough for either state, so that the completion picture can be centred over the title
    // and figures it replaces.
    m_width = std::max(m_title->Width() + m_label->Width(), m_completed->Width());
    m_height = std::max(m_title->Height(), m_label->Height());
    m_completed->SetPosition({m_width / 2, m_height / 2});
    AddChild(m_completed, 0, kCompletedTag);
    SetSize(m_completed->GetSize());
    // Comes last, as it writes the label and shows or hides all three children.
    RefreshMissionProgress();
}

void MyMissionProgressSprite::RefreshMissionProgress() {
    const VADUserDefault& settings = *VADUserDefault::sharedUserDefault();
    const int sceneId = settings.getCurGameSceneID();
    const int taskCount = HasTasks(sceneId) ? settings.GetSceneTaskNum(sceneId) : 0;
    // Tasks are numbered from 1, and the first unfinished one is shown. If task 1 is complete and
    // task 2 stands at 2 of 5, the label reads "2:5" and the later tasks are not looked at.
    for (int number = 1; number <= taskCount; ++number) {
        const int id = settings.GetSceneTaskMissiontId(sceneId, number);
        // An id of 0 marks a number without a task, which is passed over like a completed one.
        if (id == 0 || settings.TheTaskIsComplete(id)) continue;
        m_label->SetText(ProgressText(settings.GetTaskProgress(id), settings.GetTaskConditionNum(id)));
        return setMissionStatus(false);
    }
    m_label->SetText(ProgressText(0, 0));
    // Reached when no unfinished task was found. A scene with tasks then shows the completion
    // picture, which hides the "0:0"; a scene without tasks shows "0:0" beside the title.
    setMissionStatus(taskCount > 0);
}

// The two states exclude each other: the completion picture alone, or the title with its figures.
void MyMissionProgressSprite::setMissionStatus(bool complete) {
    m_completed->SetVisible(complete);
    m_title->SetVisible(!complete);
    m_label->SetVisible(!complete);
}
