// What a player sees of the table scene, and the taps that he makes on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/stage/stage.h"
#include "ui/table/table_tags.h"

class CardsSprite;

namespace test {

class TableScreen {
public:
    explicit TableScreen(Stage& stage) : m_stage(stage) {}

    // Whether the button is shown and enabled.
    bool Offers(int tag) const;
    engine::Node* Button(int tag) const;
    // The tags of the play menu's visible buttons, from left to right.
    std::vector<int> ShownButtons() const;
    void TapButton(int tag);
    std::vector<CardsSprite*> CardsIn(int containerTag) const;
    // Written as for test::Cards.
    std::string FacesIn(int containerTag) const;
    std::string RaisedFaces() const;
    // A point on the uncovered part of a card of the local hand.
    engine::Point OnHandCard(size_t index) const;
    // Taps one card that is not yet raised for each face.
    void TapCards(std::string_view faces);

protected:
    Stage& m_stage;
};

}  // namespace test
