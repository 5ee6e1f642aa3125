/*
 * Builds a button's looks from frame names. Each half that is named becomes a composed sprite for
 * one state, the tap handler becomes the button's release action, and single looks can later be
 * replaced by plain frames.
 */
#include "ui/base/half_image_menu_item.h"

using engine::Look;

HalfImageMenuItem* HalfImageMenuItem::createWithSpriteFrameName(const HalfImageFrames& frames,
                                                                std::function<void()> onTap) {
    HalfImageMenuItem* item = create();
    item->initWithNormalImage(frames, std::move(onTap));
    return item;
}

engine::Sprite* HalfImageMenuItem::createSpriteWithHalfImage(const std::string& label, const std::string& half) {
    return engine::MakeHalfImageLook(label, half);
}

void HalfImageMenuItem::initWithNormalImage(const HalfImageFrames& frames, std::function<void()> onTap) {
    SetHalfLook(Look::Normal, frames.label, frames.normalHalf);
    SetHalfLook(Look::Pressed, frames.label, frames.selectedHalf);
    // The label falls back but the half does not: without a disabled half there is no disabled
    // look, whatever the label says.
    SetHalfLook(Look::Disabled, frames.disabledLabel.empty() ? frames.label : frames.disabledLabel,
                frames.disabledHalf);
    Taps().release = std::move(onTap);
}

void HalfImageMenuItem::SetHalfLook(Look look, const std::string& label, const std::string& half) {
    if (!half.empty()) SetLook(look, createSpriteWithHalfImage(label, half));
}

void HalfImageMenuItem::SetPlainLook(Look look, engine::Frame* frame) {
    SetLook(look, engine::Make<engine::Sprite>(frame));
}
