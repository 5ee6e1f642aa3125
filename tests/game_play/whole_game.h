// The whole application with a player at its table, and the comparison of what he has with what the referee knows.
#pragma once

#include "tests/support/practice/app_fixture.h"
#include "tests/support/table/table_player.h"

namespace test {

class WholeGame : public AppTest {
protected:
    // The player is rich enough for any number of hands in the senior room.
    explicit WholeGame(uint32_t seed = 1, std::chrono::milliseconds robotDelay = std::chrono::milliseconds(50));
    ~WholeGame() override;

    [[nodiscard]] bool SitDown() { return EnterRoom(Room::Senior); }
    const practice::HandState& Hand() { return rig.Table()->Hand(); }
    practice::Account& AccountAt(Chair chair) { return rig.Account(rig.Table()->Setup().players[chair].uin); }
    Chair MyChair() { return rig.Table()->Setup().humanChair; }
    bool IsMyPlay() const { return player.Offers(table_tag::kPass) || player.Offers(table_tag::kPlay); }
    bool IsOver() const { return player.Offers(table_tag::kContinue); }

    // Plays the running hand to its end, and compares at each of the player's turns and at the balance.
    void PlayAndCompare();
    void PlayAnotherHand();

    // Through the corner menu, to the room selection.
    void LeaveTheIdleTable();
    // From the room selection: it opens every pop-up, buys, sends feedback, logs out and in, and sits at a table.
    void TourEveryScene();
    // Both in the lobby. Neither waits for the servers' answer.
    void OrderGoods();
    void SendFeedback();

    // Each compares the client's records and the screen with the referee, and needs a moment when no message is under
    // way.
    void ExpectTheRefereesCards();
    void ExpectTheRefereesMultiple();
    // From the end of a finished hand to the end of its animation. The bar already holds what is paid; the balance is
    // what the accounts could pay, and what they changed by.
    void ExpectTheRefereesBalance();
    // Opens the breakdown while a hand is on.
    void TapMultiple();
    // Every line of the open breakdown, its factors multiplying to the referee's public multiple.
    void ExpectTheRefereesBreakdown();

    // The ids of the message boxes shown, but for the box of a mission met, which may come at any moment.
    std::vector<int> ShownBoxes() const;

    TablePlayer player;

private:
    ViewChair ViewOf(Chair chair) { return (chair + kSeatCount - MyChair()) % kSeatCount; }
    void TapAndWait(const engine::Node* node);
    practice::Score RefereesScore();
    // What the seat wins or loses by: the public multiple, times the doubling on each side.
    int64_t RefereesStake(Chair chair);
    int64_t Doubling(Chair chair);
    // The three farmers, the local one last, and then the landlord, as the breakdown lists them.
    std::vector<Chair> BreakdownOrder();
    // Every frame of a running hand, after its ticket: the beans do not move again until the balance.
    void NoteTheAccounts();
    void ExpectTheAccountsToHaveChangedBy(const practice::Score& score);

    std::optional<std::array<practice::Account, kSeatCount>> m_accounts;  // As the last running hand found them.
    std::string NumberInPanel(int tag) const;
    std::vector<std::string> ScoresOnScreen() const;
};

}  // namespace test
