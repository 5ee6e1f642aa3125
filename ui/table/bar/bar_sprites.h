// The three panels of the bottom bar: the beans, the multiple, and the progress of the room's task.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/text/bitmap_label.h"
#include "platform/engine/widgets/button.h"
#include "ui/table/base_sprite.h"

// The panel keeps the number itself, so a caller can give either a new total or a mere difference.
class JoyalBeanSprite : public BaseSprite {
public:
    static JoyalBeanSprite* createJoyalBeanWithData(int64_t beans, std::function<void()> onClick);

    void setJoyalBeanNumber(int64_t beans);
    // The sum goes through the setter and is not clamped: with 500 held, a delta of -200 asks for
    // 300.
    void addJoyalBeanCount(int64_t delta) { setJoyalBeanNumber(m_beans + delta); }

private:
    void initJoyalBeanWithData(int64_t beans, std::function<void()> onClick);
    void OnJoyalBeanClicked() const;

    int64_t m_beans = 0;
    std::function<void()> m_onClick;
    engine::Sprite* m_icon = nullptr;
    engine::BitmapLabel* m_label = nullptr;
    engine::Button* m_buyButton = nullptr;
};

class MultipleSprite : public BaseSprite {
public:
    static MultipleSprite* createMultiPanelWithData(int64_t multiple, std::function<void()> onClick);

    void setMultipleNumber(int64_t multiple);
    // The delta is added, not multiplied in: to double a multiple of 6, pass 6, which gives 12.
    void addMultipleCount(int64_t delta) { setMultipleNumber(m_multiple + delta); }
    // Uses m_button without a null check, so the button must have been made before the first call.
    void setEnabled(bool enabled) { m_button->SetEnabled(enabled); }

private:
    void initMultiPanelWithData(int64_t multiple, std::function<void()> onClick);
    void OnMultipleButtonClicked() const;

    int64_t m_multiple = 0;
    std::function<void()> m_onClick;
    // Null until the panel is built. The panel is no use to setEnabled before that.
    engine::Button* m_button = nullptr;
    engine::BitmapLabel* m_label = nullptr;
};

class MyMissionProgressSprite : public BaseSprite {
public:
    static MyMissionProgressSprite* createMissionProgressWithData();

    // Shows the current room's first open task, or that all are done.
    void RefreshMissionProgress();
    void setMissionStatus(bool complete);

private:
    void initMissionProgressWithData();

    engine::Sprite* m_title = nullptr;
    engine::BitmapLabel* m_label = nullptr;
    engine::Sprite* m_completed = nullptr;
};
