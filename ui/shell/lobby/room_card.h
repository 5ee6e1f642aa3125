// One room's card in the room chooser: its texts, its focus, and its refusal of a player.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/widgets/layout.h"

// What a room makes of a bean count.
enum class Admission { TooFewBeans = -1, Admitted = 0, TooManyBeans = 1 };

// Such as "1千-3万豆".
std::string BeanRangeText(uint32_t lower, uint32_t upper);

class RoomCard {
public:
    // The names of the button and its focus pictures start with one prefix, those of the other widgets with another.
    // The layout is borrowed; what it lacks is left out.
    RoomCard(const engine::Layout& layout, std::string buttonPrefix, std::string prefix);

    engine::Node* Button() const { return m_layout.Find(m_buttonPrefix + "_button"); }
    void SetLimit(uint32_t lower, uint32_t upper);
    void SetOnlinePlayer(int count);
    void SetMult(int multiple);
    void SetFocus(bool on);
    void ShowAdmission(Admission admission);

private:
    template <class T = engine::Node>
    T* Widget(const char* suffix) const {
        return m_layout.Find<T>(m_prefix + suffix);
    }
    void Show(const char* suffix, bool shown) const;

    const engine::Layout& m_layout;
    std::string m_buttonPrefix;
    std::string m_prefix;
};
