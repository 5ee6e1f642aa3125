// A value chosen by dragging a thumb along a track. As wide as the track and as high as the taller of track and thumb.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/nodes/layer.h"
#include "platform/engine/nodes/progress.h"
#include "platform/engine/nodes/sprite.h"

namespace engine {

class Slider : public Layer {
public:
    Slider(const std::string& trackPicture, const std::string& progressPicture, const std::string& thumbPicture);

    // 0 to 1 at first.
    void SetRange(float minimum, float maximum);
    float Value() const { return m_value; }
    // Does not call the handler.
    void SetValue(float value);
    void SetChangeHandler(std::function<void(float value)> handler) { m_onChange = std::move(handler); }

    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;

private:
    Ref<Progress> m_progress;
    Ref<Sprite> m_thumb;
    float m_minimum = 0;
    float m_maximum = 1;
    float m_value = 0;
    std::function<void(float)> m_onChange;
};

}  // namespace engine
