// One card back with its terms, in the shop or in the chooser. It reports taps to the layer that owns it.
#pragma once

#include "platform/engine/nodes/sprite.h"
#include "platform/engine/text/bitmap_label.h"

class BaseLayer;

// Its own size is zero, so its position is the lower left corner of what it shows.
class PropsCellSprite : public engine::Sprite {
public:
    // Null for an index that is no card back. The shop's sheets must be loaded.
    static PropsCellSprite* createWithPropsIndex(unsigned index, bool buyMode = true) {
        return engine::Create<PropsCellSprite>(index, buyMode);
    }
    bool init(unsigned index, bool buyMode);

    unsigned Index() const { return m_index; }
    // Borrowed.
    void SetListener(BaseLayer* listener) { m_listener = listener; }

    void updatePropsCellStatus(unsigned selectedIndex);
    // In the chooser: the days left and the marks, after a purchase.
    void RefreshDaysLeft();
    void hitPropsCellItem();

private:
    void BuildForShop(engine::Size frame);
    void BuildForChooser(engine::Size frame);
    engine::Node* AddName(engine::Node& background, float x) const;
    engine::Node* AddPriceAndGift(engine::Node& background, const engine::Node& name) const;
    void AddDaysRow(engine::Node& background, const engine::Node& above);
    void AddMarks(engine::Node& background);
    void ShowMarks(bool inUse);
    int DaysLeft() const;
    bool IsUsable() const;

    BaseLayer* m_listener = nullptr;
    unsigned m_index = 0;
    bool m_buyMode = true;
    engine::Node* m_inUseMark = nullptr;          // In the chooser.
    engine::Node* m_validMark = nullptr;          // In the chooser, for a paid back.
    engine::BitmapLabel* m_daysNumber = nullptr;  // In the chooser, for a paid back.
    engine::Node* m_daysUnit = nullptr;
};
