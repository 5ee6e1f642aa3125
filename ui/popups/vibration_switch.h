// The two-way switch of the settings panel. The panel hands it the touches and decides what to do with the outcome.
#pragma once

#include <optional>

#include "platform/engine/nodes/sprite.h"

class VibrationSwitch : public engine::Sprite {
public:
    explicit VibrationSwitch(bool on);

    void SetOn(bool on);

    // In scene coordinates.
    void Press(engine::Point location);
    void Drag(engine::Point location);
    // The position that the touch has asked for, if any.
    std::optional<bool> Release(engine::Point location);

private:
    enum class Grip { None, Track, Thumb, MovedThumb };

    float OffX() const { return m_thumb->Width() / 2; }
    bool LeansOn() const;

    engine::Sprite* m_thumb;
    Grip m_grip = Grip::None;
};
