// One room's card in the room chooser: its texts, its focus, and its refusal of a player.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/engine.h"

// What a room makes of a bean count.
enum class Admission { TooFewBeans = -1, Admitted = 0, TooManyBeans = 1 };

// Such as "1千-3万豆".
std::string BeanRangeText(uint32_t lower, uint32_t upper);

class RoomCard {
public:
    // The names of the button and its focus pictures start with one prefix, those of the other widgets with another.
    // The layout is borrowed; what it lacks is left out.
    RoomCard(const engine::Layout& layout, std::string buttonPrefix, std::string prefix);

    engine::Node* Button() const { return m_layout.Find<engine::Button>(m_buttonPrefix + "_button"); }
    void SetLimit(uint32_t lower, uint32_t upper);
    void SetOnlinePlayer(int count);
    void SetMult(int multiple);
    void SetFocus(bool on);
    void ShowAdmission(Admission admission);

private:
    template <class T>
    T* Widget(const char* suffix) const {
        return m_layout.Find<T>(m_prefix + suffix);
    }
    template <class T = engine::Sprite>
    void Show(const char* suffix, bool shown) const {
        if (engine::Node* widget = Widget<T>(suffix)) widget->SetVisible(shown);
    }

    const engine::Layout& m_layout;
    std::string m_buttonPrefix;
    std::string m_prefix;
};
