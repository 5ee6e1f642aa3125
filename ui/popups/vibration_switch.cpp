/*
 * Turns a touch into the position it asks for. Press notes what was gripped, Drag moves a gripped
 * thumb, and Release answers and lets go. Release does not move the thumb, so one dropped midway
 * stays there until SetOn.
 */
#include "ui/popups/vibration_switch.h"

namespace {

constexpr int kTrackTag = 100;
constexpr float kTravel = 60;

}  // namespace

VibrationSwitch::VibrationSwitch(bool on)
    : Sprite("setting_shake_switch.png"), m_thumb(AddNew<Sprite>("setting_shake_switch_thumb.png")) {
    SetTag(kTrackTag);
    SetOn(on);
}

void VibrationSwitch::SetOn(bool on) {
    m_thumb->SetPosition({OffX() + (on ? kTravel : 0), Height() / 2});
}

bool VibrationSwitch::LeansOn() const {
    // The exact middle counts as off: with a thumb 40 wide, off is at 20 and on at 80, and X must
    // exceed 50.
    return m_thumb->X() > OffX() + kTravel / 2;
}

void VibrationSwitch::Press(engine::Point location) {
    m_grip = m_thumb->IsHitBy(location) ? Grip::Thumb : IsHitBy(location) ? Grip::Track : Grip::None;
}

void VibrationSwitch::Drag(engine::Point location) {
    if (m_grip != Grip::Thumb && m_grip != Grip::MovedThumb) return;
    m_grip = Grip::MovedThumb;
    const float x = ToLocal(location).x;
    // A point beyond either end is ignored, not clamped; the thumb keeps its last place.
    if (x >= OffX() && x <= OffX() + kTravel) m_thumb->SetX(x);
}

std::optional<bool> VibrationSwitch::Release(engine::Point location) {
    switch (std::exchange(m_grip, Grip::None)) {
        case Grip::MovedThumb: return LeansOn();
        // Pressed but never dragged: a plain tap, which flips the switch.
        case Grip::Thumb: return !LeansOn();
        case Grip::Track:
            if (IsHitBy(location) && !m_thumb->IsHitBy(location)) return !LeansOn();
            break;
        case Grip::None: break;
    }
    return std::nullopt;
}
