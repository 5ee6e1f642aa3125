/*
 * Creates every button once from a table and afterwards only shows, hides, enables or moves it.
 * Positions are offsets from the middle of the menu, so a row is laid out by placing its buttons
 * one by one. The rise and play rows have two layouts each, chosen by whether the show-cards
 * button is visible at that moment. Whoever changes that button while a row is up must therefore
 * call RearrangeRows afterwards.
 */
#include "ui/table/buttons/play_menu.h"

#include <string>

#include "ui/base/half_image_menu_item.h"
#include "ui/table/table_tags.h"

using namespace table_tag;

namespace {

constexpr float kRowBottom = 249;
constexpr float kCancelTrusteeY = 150;
constexpr float kGapInRowOfThree = 63;
constexpr float kGapInRowOfFour = 64;
constexpr float kPairOffset = 120;
constexpr float kLargePairOffset = 150;

constexpr const char* kNormal = "Button_Normal";
constexpr const char* kImportant = "Button_Important";
constexpr const char* kImportantLarge = "Button_Important_Large";
constexpr const char* kLarge = "Button_StartGame";

// The two offsets add up. Pairs use the fixed one, while columns depend on the button's width and
// so are resolved only when the item exists.
struct ItemPlan {
    int tag;
    const char* label;
    const char* face;
    float offset = 0;  // From the middle of the screen,
    float column = 0;  // plus so many places in a row of three.
    bool hasDisabledLook = false;
};

constexpr ItemPlan kItems[] = {
    {kStart, "StartGame", kLarge},
    {kContinue, "StartGame", kImportantLarge, kLargePairOffset},
    {kChangeTable, "ChangeTable", kLarge, -kLargePairOffset},
    {kShowCardsInDeal, "PreMingpai", kNormal},
    {.tag = kShowCardsAfterDeal, .label = "PostMingpai", .face = kNormal, .column = -1},
    {kCall, "Call", kNormal, kPairOffset},
    {kNoCall, "NoCall", kNormal, -kPairOffset},
    {kRob, "Rob", kNormal, kPairOffset},
    {kNoRob, "NoRob", kNormal, -kPairOffset},
    {.tag = kRise, .label = "Rise", .face = kNormal, .column = 1, .hasDisabledLook = true},
    {.tag = kNoRise, .label = "NoRise", .face = kNormal, .hasDisabledLook = true},
    {.tag = kPlay, .label = "GiveCard", .face = kImportant, .column = 1, .hasDisabledLook = true},
    {.tag = kPass, .label = "Pass", .face = kNormal, .column = -1, .hasDisabledLook = true},
    {.tag = kHint, .label = "Tip", .face = kNormal, .hasDisabledLook = true},
    {kCancelTrustee, "CancelTrustee", kLarge},
};

// The pass button, for example, gets Button_Text_Pass.png on Button_Normal.png,
// Button_Normal_Sel.png when pressed, and Button_Text_Pass_Disabled.png on Button_Disable.png.
// Without a disabled look the last two names stay empty.
HalfImageFrames FramesOf(const ItemPlan& plan) {
    const std::string label = std::string("Button_Text_") + plan.label;
    const std::string face = plan.face;
    HalfImageFrames frames{.label = label + ".png", .normalHalf = face + ".png", .selectedHalf = face + "_Sel.png"};
    if (plan.hasDisabledLook) {
        frames.disabledLabel = label + "_Disabled.png";
        frames.disabledHalf = "Button_Disable.png";
    }
    return frames;
}

}  // namespace

PlayMenu::PlayMenu(const std::function<void(int tag)>& onTap) {
    for (const ItemPlan& plan : kItems) {
        // The reference to the plan stays valid because the table has static storage. The callback
        // is copied into each item.
        auto* item = HalfImageMenuItem::createWithSpriteFrameName(FramesOf(plan), [onTap, &plan] { onTap(plan.tag); });
        AddChild(item, 0, plan.tag);
        item->SetVisible(plan.tag == kStart);
        // Half the height is added so that buttons of different heights stand on the same line:
        // one 60 high gets y 279 and its bottom lies at 249.
        item->SetY(plan.tag == kCancelTrustee ? kCancelTrusteeY : kRowBottom + item->Height() / 2);
        // For a button 150 wide, one column is 150 + 63 = 213, so column -1 lies 213 left of the
        // middle.
        PlaceFromCenter(plan.tag, plan.offset + plan.column * OffsetBeside(plan.tag));
    }
}

bool PlayMenu::Shows(int tag) const {
    const Node* item = ChildByTag(tag);
    return item && item->IsVisible();
}

void PlayMenu::Show(std::initializer_list<int> tags, bool show) {
    for (int tag : tags) {
        // Unknown tags are skipped here, whereas Item needs the tag to exist.
        if (Node* item = ChildByTag(tag)) item->SetVisible(show);
    }
}

void PlayMenu::HideAllButton() {
    for (Node* item : ChildrenInDrawOrder()) item->SetVisible(false);
}

void PlayMenu::Enable(std::initializer_list<int> tags, bool enable) {
    for (int tag : tags) {
        if (Node* item = ChildByTag(tag)) item->SetEnabled(enable);
    }
}

void PlayMenu::ShowRiseRow(bool show) {
    const float side = OffsetBeside(kShowCardsAfterDeal);
    // With show-cards offered, 150 wide buttons stand at -213, 0 and 213. Otherwise the two form a
    // pair at -120 and 120.
    const bool three = Shows(kShowCardsAfterDeal);
    PlaceFromCenter(kShowCardsAfterDeal, -side);
    PlaceFromCenter(kNoRise, three ? 0 : -kPairOffset);
    PlaceFromCenter(kRise, three ? side : kPairOffset);
    Show({kRise, kNoRise}, show);
}

void PlayMenu::ShowPlayRow(bool show) {
    // Four buttons 150 wide are 214 apart: outer is 321 and inner 107, which gives -321, -107, 107
    // and 321 for show-cards, pass, hint and play. Without show-cards the other three stand at
    // -213, 0 and 213.
    const float outer = 1.5F * (Item(kShowCardsAfterDeal).Width() + kGapInRowOfFour);
    const float inner = 0.5F * (Item(kPlay).Width() + kGapInRowOfFour);
    const bool four = Shows(kShowCardsAfterDeal);
    PlaceFromCenter(kShowCardsAfterDeal, -outer);
    PlaceFromCenter(kPass, four ? -inner : -OffsetBeside(kPass));
    PlaceFromCenter(kHint, four ? inner : 0);
    PlaceFromCenter(kPlay, four ? outer : OffsetBeside(kPlay));
    // While the cancel button of trustee play is visible, even a call with true hides the row.
    Show({kPlay, kPass, kHint}, show && !Shows(kCancelTrustee));
}

void PlayMenu::RearrangeRows() {
    // One button stands for its whole row. A hidden row is left alone, since it is laid out when
    // it is next shown.
    if (Shows(kRise)) ShowRiseRow(true);
    if (Shows(kPlay)) ShowPlayRow(true);
}

void PlayMenu::PlaceFromCenter(int tag, float offset) {
    Item(tag).SetX(Width() / 2 + offset);
}

float PlayMenu::OffsetBeside(int tag) const {
    return Item(tag).Width() + kGapInRowOfThree;
}
