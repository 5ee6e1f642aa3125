/*
 * Ties a number to a thumb's place along the track. Touches and code both end in SetValue, which
 * clamps the number and moves the thumb and the progress bar to match.
 */
#include "platform/engine/widgets/slider.h"

#include <algorithm>

namespace engine {

Slider::Slider(const std::string& trackPicture, const std::string& progressPicture, const std::string& thumbPicture) {
    auto* track = AddNew<Sprite>(trackPicture);
    m_progress = AddNew<Progress>(progressPicture, ProgressShape::Bar);
    m_thumb = AddNew<Sprite>(thumbPicture);
    SetSize({track->Width(), std::max(track->Height(), m_thumb->Height())});
    track->SetPosition(GetSize().Center());
    m_progress->PlaceAt({0, Height() / 2}, kMiddleLeft);
    SetValue(0);
    SetTouchEnabled(true);
}

void Slider::SetRange(float minimum, float maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    // The same value has another place in a new range: 5 sits halfway along 0 to 10 but a quarter
    // along 0 to 20.
    SetValue(m_value);
}

void Slider::SetValue(float value) {
    m_value = std::clamp(value, m_minimum, m_maximum);
    // A range of no width would divide by zero, so its thumb stays at the left end.
    const float fraction = m_maximum > m_minimum ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0;
    m_thumb->SetPosition({fraction * Width(), Height() / 2});
    m_progress->SetPercent(fraction * Progress::kFull);
}

bool Slider::OnTouchBegan(const Touch& touch) {
    if (!IsEnabled() || !(IsHitBy(touch.location) || m_thumb->IsHitBy(touch.location))) return false;
    OnTouchMoved(touch);
    return true;
}

void Slider::OnTouchMoved(const Touch& touch) {
    if (Width() <= 0) return;
    const float before = m_value;
    SetValue(m_minimum + ToLocal(touch.location).x * (m_maximum - m_minimum) / Width());
    // Compares the clamped values, so a drag that goes on past either end calls the handler no
    // more.
    if (m_value != before && m_onChange) m_onChange(m_value);
}

}  // namespace engine
