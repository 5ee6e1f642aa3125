/*
 * Runs the help page from loading its sheets to sliding out. constructUI builds what stays, and
 * BuildTab fills the paper with the page of one tab. A tap on another tab goes through SelectTab,
 * which drops the old page first. m_content is null before the build and after removal, which
 * SelectTab and OnBackKey test for. Leaving starts in backItemClicked and ends in
 * removeHelpPopLayer.
 */
#include "ui/popups/help/help_pop_layer.h"

#include "game/settings/game_constants.h"
#include "platform/engine/engine.h"
#include "ui/popups/full_page.h"
#include "ui/popups/help/help_text.h"
#include "ui/popups/paper_frame.h"

using namespace engine;

namespace {

constexpr const char* kSheets[] = {"help.plist", kPaperSheet};

constexpr float kTabX = 20;
constexpr float kFirstTabGap = 20;
constexpr float kTabGap = 30;
constexpr Point kShadowFromTab{-9, -7};
constexpr float kTipRightOfTabs = 20;

constexpr float kPaperRightOfTip = 15;
constexpr int kPaperColumns = 5;
constexpr int kPaperRows = 11;
constexpr float kPaperHeight = 606;
constexpr PaperHalfColumn kHalfColumn{"help_content_bg_buttom_helf_seg.png", "help_content_mid_half_seg.png"};
constexpr float kPageInset = 15;

// The content heights are fixed and do not follow the files. At 40 a line the rules have room for
// (4804 - 125) / 40, or 116 whole lines, the beans for 13 and the notices for 20; a longer file
// needs a larger height here.
constexpr help::ListLayout kRulesList{
    .viewHeight = 573, .contentHeight = 573 * 8 + 220, .margins = 30, .firstLineAt = 125};
constexpr help::ListLayout kBeansList{.viewHeight = 576, .contentHeight = 576, .margins = 10, .firstLineAt = 20};
constexpr help::ListLayout kAboutList{
    .viewHeight = 576, .contentHeight = 576 * 2 - 300, .margins = 10, .firstLineAt = 20};
constexpr float kTitleDrop = 35;
constexpr float kSubtitleDrop = 82;

}  // namespace

void HelpPopLayer::OnEnter() {
    SetKeysEnabled(true);
    LoadSheets();
    constructUI();
}

void HelpPopLayer::OnExit() {
    UnloadSheets();
}

void HelpPopLayer::LoadSheets() {
    for (const char* sheet : kSheets) Pictures::Shared().LoadSheet(sheet);
}

void HelpPopLayer::UnloadSheets() {
    for (const char* sheet : kSheets) Pictures::Shared().UnloadSheet(sheet);
}

void HelpPopLayer::constructUI() {
    TakeTouches(kModalTouchPriority, Swallow::Yes);
    m_content = AddNew<Layer>();
    AddPageBackdrop(*m_content);
    // Added before the menu, so that it lies beneath the buttons.
    m_selectedShadow = m_content->AddNew<Sprite>("help_item_selected_shadow.png");
    AddTabItems();

    // The tip lies over the paper's edge.
    m_focusTip = m_content->AddNew<Sprite>("help_focus_tip.png");
    m_focusTip->SetZ(1);
    // Needs the tab buttons, and has to come before the paper, because PaperLeft reads the tip's
    // x. BuildTab later changes only its y.
    m_focusTip->PlaceAt({m_tabItems.front()->BoundingBox().Right() + kTipRightOfTabs, 0}, kMiddleLeft);
    // Centres the paper: in a layer 640 high its top is at (640 + 606) / 2 = 623 and its bottom at
    // 17.
    AddPaperFrame(*m_content, {PaperLeft(), (Height() + kPaperHeight) / 2}, kPaperColumns, kPaperRows, kHalfColumn);
    // Not through SelectTab, which would return at once because m_tab starts as Rules.
    BuildTab(Tab::Rules);
}

void HelpPopLayer::AddTabItems() {
    // In the order of Tab, whose values index m_tabItems.
    constexpr std::pair<const char*, void (HelpPopLayer::*)()> kTabs[] = {
        {"help_rule_item.png", &HelpPopLayer::gameRuleItemClicked},
        {"help_beans_item.png", &HelpPopLayer::beansItemClicked},
        {"help_feedback_item.png", &HelpPopLayer::feedbackItemClicked},
        {"help_about_item.png", &HelpPopLayer::aboutItemClicked},
    };
    auto* menu = m_content->AddNew<Menu>(help::kMenuTouchPriority);
    const Node* above = AddPageBackItem(*menu, [this] { backItemClicked(); });
    for (size_t i = 0; i < m_tabItems.size(); ++i) {
        auto* item = menu->AddNew<Button>(ButtonPictures{kTabs[i].first}, std::bind_front(kTabs[i].second, this));
        // Counts down from the bottom edge of the button above: one at y = 400 that is 80 high
        // puts the next at 400 - 80 - 30 = 290. The gap is exact when both are equally high.
        item->PlaceAt({kTabX, above->Y() - above->Height() - (i == 0 ? kFirstTabGap : kTabGap)}, kBottomLeft);
        above = m_tabItems[i] = item;
    }
}

float HelpPopLayer::PaperLeft() const {
    return m_focusTip->X() + kPaperRightOfTip;
}

void HelpPopLayer::SelectTab(Tab tab) {
    if (tab == m_tab || !m_content) return;
    // The order matters: the keyboard is released through m_form.field, and the form's pointers
    // lead into the page that is removed next.
    ReleaseKeyboard();
    m_form = {};
    m_content->RemoveChild(m_page);
    // Another pop-up may have unloaded them meanwhile.
    LoadSheets();
    BuildTab(tab);
}

void HelpPopLayer::BuildTab(Tab tab) {
    m_tab = tab;
    const Node* item = m_tabItems[static_cast<size_t>(tab)];
    m_selectedShadow->PlaceAt(item->GetPosition() + kShadowFromTab, kBottomLeft);
    m_focusTip->SetY(item->BoundingBox().Center().y);
    switch (tab) {
        case Tab::Rules: return constructGameRuleUI();
        case Tab::Beans: return constructJoyalBeanUI();
        case Tab::Feedback: return constructFeedbackUI();
        case Tab::About: return constructAboutUI();
    }
}

void HelpPopLayer::ShowPage(Node* page) {
    m_page = page;
    // Rounded down to a whole number: a list 573 high in a layer of 640 stands at 33, not 33.5.
    page->SetPosition({PaperLeft() + kPageInset, std::floor((Height() - page->Height()) / 2)});
    m_content->AddChild(page);
}

void HelpPopLayer::constructGameRuleUI() {
    ScrollView* list = help::MakeList(kRulesList, help::ReadLines("help/rules.txt"));
    const auto addHeading = [list](const char* text, float fontSize, float drop) {
        // The headings belong to the list's content and scroll with it. They fit above the first
        // line, which starts 125 below the top.
        help::AddText(*list->Content(), text, fontSize)
            ->SetPosition({help::kPageWidth / 2, kRulesList.contentHeight - drop});
    };
    addHeading("畅朗特色斗地主", help::kLargeText, kTitleDrop);
    addHeading("四人斗地主游戏规则（两副牌规则）", help::kSmallText, kSubtitleDrop);
    ShowPage(list);
}

void HelpPopLayer::constructJoyalBeanUI() {
    ShowPage(help::MakeList(kBeansList, help::ReadLines("help/beans.txt")));
}

void HelpPopLayer::constructAboutUI() {
    std::vector<std::string> lines = help::ReadLines("help/about.txt");
    lines.insert(lines.begin(), std::string("Version:") + Utils::getGameVersion());
    ShowPage(help::MakeList(kAboutList, lines));
}

bool HelpPopLayer::OnBackKey() {
    if (!m_content) return false;
    backItemClicked();
    return true;
}

void HelpPopLayer::backItemClicked() {
    // The flag is never reset, so further taps during the slide cannot start a second one.
    if (std::exchange(m_closing, true)) return;
    ReleaseKeyboard();
    SlidePageOut(*this, kSlideSeconds, [this] { removeHelpPopLayer(); });
}

void HelpPopLayer::removeHelpPopLayer() {
    // The pointers are cleared before their nodes go. An answer to sent feedback may still arrive
    // later, and sendCallBack then finds no field.
    m_form = {};
    m_tabItems = {};
    m_content = m_selectedShadow = m_focusTip = m_page = nullptr;
    RemoveAllChildren();
    // Comes last, since it may give up the last reference to this layer.
    RemoveFromParent();
}
