/*
 * Fills in one room's card and switches it between admitting and refusing a player. The card keeps
 * no widget pointers: its methods look widgets up in the layout by name on each call and pass over
 * what is missing. Texts and admission marks hang on one prefix, the button and its focus pictures
 * on the other, since the two can differ, as "senior" and "classic" do.
 */
#include "ui/shell/lobby/room_card.h"

#include "common/strings.h"
#include "platform/engine/engine.h"

namespace {

constexpr uint32_t kThousand = 1000;
constexpr uint32_t kTenThousand = 10000;
constexpr uint32_t kLargestLimitShown = 199999999;
constexpr float kFocusScale = 1.1F;
constexpr float kFocusSeconds = 0.05F;
constexpr float kTimesGap = 6;

std::string RoundedBeans(uint32_t beans) {
    // Whole division drops the remainder: 25000 becomes "2万" and 9999 becomes "9千".
    return beans >= kTenThousand ? std::to_string(beans / kTenThousand) + "万"
                                 : std::to_string(beans / kThousand) + "千";
}

}  // namespace

std::string BeanRangeText(uint32_t lower, uint32_t upper) {
    if (lower == 0 && upper == 0) return "畅朗豆:不限";
    // So large an upper limit counts as none: a lower limit of 200000 then reads "20万以上豆".
    if (upper > kLargestLimitShown) return std::to_string(lower / kTenThousand) + "万以上豆";
    return RoundedBeans(lower) + "-" + RoundedBeans(upper) + "豆";
}

RoomCard::RoomCard(const engine::Layout& layout, std::string buttonPrefix, std::string prefix)
    : m_layout(layout), m_buttonPrefix(std::move(buttonPrefix)), m_prefix(std::move(prefix)) {}

void RoomCard::SetLimit(uint32_t lower, uint32_t upper) {
    if (auto* label = Widget<engine::Label>("_limit")) label->SetText(BeanRangeText(lower, upper));
}

void RoomCard::SetOnlinePlayer(int count) {
    if (auto* label = Widget<engine::Label>("_online_player")) label->SetText(common::Format("正在游戏 %d 人", count));
}

// The number and its "倍" lie side by side, centred on their plate whatever the number's width.
void RoomCard::SetMult(int multiple) {
    auto* number = Widget<engine::BitmapLabel>("_mult_num");
    if (!number) return;
    number->SetText(std::to_string(multiple));
    auto* times = Widget<engine::Sprite>("_mult");
    const auto* plate = Widget<engine::Sprite>("_label_bg");
    if (!times || !plate) return;
    // The text is set first because the width depends on it. With the plate's centre at 100, a
    // number 30 wide and a sign 20 wide, the pair takes 56, so it starts at 72 and ends at 128.
    const float left = plate->BoundingBox().Center().x - (number->Width() + kTimesGap + times->Width()) / 2;
    number->PlaceAt({left, number->Y()}, engine::kMiddleLeft);
    times->PlaceAt({left + number->Width() + kTimesGap, times->Y()}, engine::kMiddleLeft);
}

// The focus pictures are named after the button.
void RoomCard::SetFocus(bool on) {
    for (const char* suffix : {"_shadow", "_bottom_shadow"}) {
        if (engine::Node* shadow = m_layout.Find<engine::Sprite>(m_buttonPrefix + suffix)) shadow->SetVisible(on);
    }
    if (engine::Node* picture = m_layout.Find<engine::Sprite>(m_buttonPrefix + "_main")) {
        // A quick press and release would otherwise leave two scalings pulling at the same
        // picture.
        picture->StopAllActions();
        picture->Run(engine::ScaleTo(kFocusSeconds, on ? kFocusScale : 1));
    }
}

void RoomCard::ShowAdmission(Admission admission) {
    const bool admitted = admission == Admission::Admitted;
    for (const char* suffix : {"_label_bg", "_mult", "_ok"}) Show(suffix, admitted);
    // The number is a bitmap label, so the default sprite lookup would not fit it.
    Show<engine::BitmapLabel>("_mult_num", admitted);
    Show("_ng", !admitted);
    Show("_joyalbean_less", admission == Admission::TooFewBeans);
    Show("_joyalbean_more", admission == Admission::TooManyBeans);
}
