/*
 * Reads the table's state from the scene's nodes and turns button tags and card faces into taps.
 * Offers and TapButton rest on the lookup in Button. CardsIn gives the cards in child order, and a
 * position in that order is the index that OnHandCard turns into a point to touch.
 */
#include "tests/support/table/table_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/game/card_text.h"
#include "ui/table/cards/cards_sprite.h"
#include "ui/table/table_ui_ctrl.h"

namespace test {
namespace {

std::string FacesOf(const std::vector<CardsSprite*>& cards) {
    std::string faces;
    for (const CardsSprite* card : cards) faces += kFaceLetters[static_cast<size_t>(card->Face())];
    return faces;
}

}  // namespace

bool TableScreen::Offers(int tag) const {
    const engine::Node* button = Button(tag);
    return button && button->IsShown() && button->IsEnabled();
}

engine::Node* TableScreen::Button(int tag) const {
    const engine::Node* menu = TableUICtrl::getMenuByTag(tag);
    return menu ? menu->ChildByTag(tag) : nullptr;
}

std::vector<int> TableScreen::ShownButtons() const {
    std::vector<int> tags;
    for (const engine::Node* item : TableUICtrl::getMenuByTag(table_tag::kPlayButtonsLayer)->Children()) {
        if (item->IsVisible()) tags.push_back(item->Tag());
    }
    // Visibility alone counts, so disabled buttons are listed too. Child order need not be screen
    // order, hence the sort by X.
    std::ranges::stable_sort(tags, {}, [this](int tag) { return Button(tag)->X(); });
    return tags;
}

void TableScreen::TapButton(int tag) {
    const engine::Node* button = Button(tag);
    // Being enabled is not required, so a test can also tap a disabled button.
    EXPECT_TRUE(button && button->IsShown()) << "button " << tag << " is not shown";
    m_stage.Tap(button);
}

std::vector<CardsSprite*> TableScreen::CardsIn(int containerTag) const {
    std::vector<CardsSprite*> cards;
    for (engine::Node* child : TableUICtrl::getNodeByTag(containerTag)->Children()) {
        if (auto* card = dynamic_cast<CardsSprite*>(child)) cards.push_back(card);
    }
    return cards;
}

std::string TableScreen::FacesIn(int containerTag) const {
    return FacesOf(CardsIn(containerTag));
}

std::string TableScreen::RaisedFaces() const {
    std::vector<CardsSprite*> cards = CardsIn(table_tag::kFirstHand);
    std::erase_if(cards, [](const CardsSprite* card) { return !card->IsSelected(); });
    return FacesOf(cards);
}

engine::Point TableScreen::OnHandCard(size_t index) const {
    constexpr float kIntoTheStrip = 13;
    const engine::Rect box = CardsIn(table_tag::kFirstHand).at(index)->WorldBox();
    // The next card may cover the centre, so the point lies 13 units in from the left edge, at
    // mid-height.
    return {box.x + kIntoTheStrip, box.Center().y};
}

void TableScreen::TapCards(std::string_view faces) {
    for (const CardByte code : Cards(faces).codes) {
        // The first 0 ends the list.
        if (code == 0) break;
        // Read anew for each face, since a tap changes the hand: for "99" the first 9 is by then
        // selected, and the search goes on to the second.
        const std::vector<CardsSprite*> cards = CardsIn(table_tag::kFirstHand);
        const auto card = std::ranges::find_if(
            cards, [&](const CardsSprite* each) { return each->Face() == FaceOf(code) && !each->IsSelected(); });
        ASSERT_NE(card, cards.end()) << "the hand lacks one of " << faces;
        m_stage.Tap(OnHandCard(static_cast<size_t>(card - cards.begin())));
    }
}

}  // namespace test
