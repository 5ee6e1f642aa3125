#include "ui/base/half_image_menu_item.h"

using engine::Look;

HalfImageMenuItem* HalfImageMenuItem::createWithSpriteFrameName(const HalfImageFrames& frames,
                                                                std::function<void()> onTap) {
    HalfImageMenuItem* item = create();
    item->SetHalfLook(Look::Normal, frames.label, frames.normalHalf);
    item->SetHalfLook(Look::Pressed, frames.label, frames.selectedHalf);
    item->SetHalfLook(Look::Disabled, frames.disabledLabel.empty() ? frames.label : frames.disabledLabel,
                      frames.disabledHalf);
    item->Taps().release = std::move(onTap);
    return item;
}

void HalfImageMenuItem::SetHalfLook(Look look, const std::string& label, const std::string& half) {
    if (!half.empty()) SetLook(look, engine::MakeHalfImageLook(label, half));
}

void HalfImageMenuItem::SetPlainLook(Look look, engine::Frame* frame) {
    SetLook(look, engine::Make<engine::Sprite>(frame));
}
