// A player who taps his way through hands at the real table. He acts only on what the screen offers; for the choice
// of cards he may ask the practice table what a robot would play.
#pragma once

#include <random>

#include "tests/support/practice/practice_rig.h"
#include "tests/support/table/table_screen.h"
#include "ui/table/backdrop/fan_view.h"

namespace test {

// How often he does each thing when he can, in percent.
struct Habits {
    unsigned calls = 50;
    unsigned robs = 50;
    unsigned doubles = 50;
    unsigned showsInDeal = 0;
    unsigned showsLater = 0;
    unsigned takesHints = 50;  // Otherwise he picks the cards one by one.
};

class TablePlayer : public TableScreen {
public:
    TablePlayer(Stage& stage, PracticeRig& rig, uint32_t seed = 1) : TableScreen(stage), m_rig(rig), m_random(seed) {}

    // Taps that button, or "start", as soon as it works. The second also waits for the deal.
    [[nodiscard]] bool AskForHand(int button = table_tag::kContinue);
    [[nodiscard]] bool StartHand(int button = table_tag::kContinue);
    // Plays on until the condition holds. He looks at it before each of his acts and after each frame.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double maxSeconds = 600);
    // Until the hand has ended and the screen offers the next; its animation is then still running.
    [[nodiscard]] bool PlayToBalance();

    // Whether the screen asks him to call, rob, double or play.
    bool IsAsked() const;
    // Answers what the screen asks, if it asks anything.
    void Act();
    // Opens the corner menu if need be.
    void TapCornerMenu(FanView::ItemTag item);

    Habits habits;

private:
    bool Chance(unsigned percent) { return m_random() % 100 < percent; }
    void ConsiderShowingCards();
    void TakeTurn();
    void CloseMissionBox();

    PracticeRig& m_rig;
    std::minstd_rand m_random;
    int m_showOfferSeen = 0;  // The tag of the offer that he has made up his mind about.
};

}  // namespace test
