/*
 * Plays hands through the client and checks its records and its screen against the referee's own
 * state of the same hand. PlayAndCompare drives it: it stops at each of the player's turns,
 * compares cards and multiple, lets him act, and ends with the balance. The expected numbers come
 * from RefereesScore, which scores the hand afresh each time it is asked. It takes the purses from
 * a copy of the accounts that a scheduler callback renews every frame while a hand runs. That copy
 * has to stay as it was before the payment, as the balance is checked against it.
 */
#include "tests/game_play/whole_game.h"

#include <algorithm>
#include <map>

#include "game/hub/net_manager.h"
#include "practice/table/score.h"
#include "tests/support/game/card_text.h"
#include "ui/table/balance/multiples.h"
#include "ui/table/cards/cards_sprite.h"

namespace test {
namespace {

using namespace table_tag;

constexpr int64_t kFortune = 900'000'000;

KT4PDDZ_NAMESPACE::IGameLogic& Hub() {
    return *VADNetManager::sharedNetManager();
}

// Takes its own copy, so the caller's order is kept. Sorting both sides makes a comparison ignore
// order but still count duplicates.
std::vector<int> Sorted(std::vector<int> codes) {
    std::ranges::sort(codes);
    return codes;
}

std::vector<int> Codes(const practice::CardSet& cards) {
    return Sorted({cards.Cards().begin(), cards.Cards().end()});
}

// A sprite has only suit and face, so the code is built again to be comparable with the referee's.
std::vector<int> Codes(const std::vector<CardsSprite*>& sprites) {
    std::vector<int> codes;
    for (const CardsSprite* card : sprites) codes.push_back(MakeCard(card->Suit(), card->Face()));
    return Sorted(codes);
}

}  // namespace

WholeGame::WholeGame(uint32_t seed, std::chrono::milliseconds robotDelay)
    : AppTest({.seed = seed, .robotDelay = robotDelay}), player(stage, rig, seed) {
    rig.Account().beans = kFortune;
    // The callback is registered under this object, which is what lets the destructor cancel it.
    engine::Scheduler::Shared().EveryFrame(this, "accounts", [this](float /*seconds*/) { NoteTheAccounts(); });
}

WholeGame::~WholeGame() {
    // The scheduler is shared and the callback holds this pointer, so it must not run once the
    // object is gone.
    engine::Scheduler::Shared().CancelAll(this);
}

void WholeGame::PlayAndCompare() {
    for (;;) {
        ASSERT_TRUE(player.PlayUntil([&] { return IsMyPlay() || IsOver(); }, 120));
        ASSERT_NE(rig.Table(), nullptr);
        // The end is tested before the comparisons, because a finished hand has a comparison of
        // its own after the loop.
        if (IsOver()) break;
        ExpectTheRefereesCards();
        ExpectTheRefereesMultiple();
        // A failed check inside the two calls above returns only from them. This line stops the
        // hand at the first mismatch instead of playing on with it.
        ASSERT_FALSE(HasFailure());
        player.Act();
    }
    ExpectTheRefereesBalance();
}

void WholeGame::PlayAnotherHand() {
    ASSERT_TRUE(player.StartHand());
    PlayAndCompare();
}

// Compares three things for each seat: the referee's cards, the client's record, and the sprites
// drawn. Records are found by chair but sprites by view, counted from the player: with four seats
// and the player in chair 2, chair 1 is view (1 + 4 - 2) % 4 = 3.
void WholeGame::ExpectTheRefereesCards() {
    const practice::HandState& hand = Hand();
    for (const Chair chair : kAllSeats) {
        SCOPED_TRACE("view " + std::to_string(ViewOf(chair)));
        const practice::CardSet& cards = hand.seats[chair].cards;
        const auto* record = Hub().GetUserInfoMgr()->GetPlayerInfoByChair(chair);
        ASSERT_NE(record, nullptr);
        const std::vector<CardsSprite*> drawn = player.CardsIn(kFirstHand + ViewOf(chair));
        const bool shown = chair == hand.landlord && hand.shown != practice::Shown::No;
        // The codes must agree for the player's own cards, for a landlord who has shown his, and
        // for everybody at the balance. For the other hands only the number of cards is compared.
        if (chair == MyChair() || shown || hand.phase == practice::Phase::Balance) {
            EXPECT_EQ(Codes(record->handCards), Codes(cards));
            EXPECT_EQ(Codes(drawn), Codes(cards));
        } else {
            EXPECT_EQ(record->handCards.count, cards.count);
            EXPECT_EQ(drawn.size(), cards.count);
        }
    }
    // Outside play, or when there is nothing to beat, no last play is there to compare.
    if (hand.phase != practice::Phase::Playing || hand.toBeat == kNoChair) return;
    EXPECT_EQ(Codes(player.CardsIn(kFirstPlayedCards + ViewOf(hand.toBeat))),
              Codes(hand.seats[hand.toBeat].lastPlay.cards));
}

// In a running hand its stakes are what the player would lose if the hand ended now, without a spring or a task.
practice::Score WholeGame::RefereesScore() {
    // Until a running hand has been noted there are no accounts to read, and the purses stay
    // bottomless so that they do not limit the score.
    practice::Purses purses = practice::kBottomlessPurses;
    if (m_accounts) std::ranges::transform(*m_accounts, purses.begin(), &practice::Account::beans);
    return practice::ScoreFinishedHand(Hand(), rig.Table()->Setup().baseMultiple, purses);
}

// Does nothing unless a hand is running, so after the end the copy still has the beans and
// missions from before the payment. Noting a frame later would make every change come out as zero.
void WholeGame::NoteTheAccounts() {
    if (!rig.Table() || !rig.Table()->IsHandRunning()) return;
    std::array<practice::Account, kSeatCount> accounts;
    for (const Chair chair : kAllSeats) accounts[chair] = AccountAt(chair);
    m_accounts = accounts;
}

int64_t WholeGame::Doubling(Chair chair) {
    return Hand().seats[chair].doubling == practice::DoubleAct::Yes ? practice::kDoubleFactor : 1;
}

// A farmer plays against the landlord alone, the landlord against the sum of the farmers. With a
// public multiple of 6, a double factor of 2, and the landlord and one farmer doubling, the
// farmers add up to 2 + 1 + 1 = 4. The landlord's stake is 6 * 2 * 4 = 48, and the farmers' are
// 24, 12 and 12, which is 48 again.
int64_t WholeGame::RefereesStake(Chair chair) {
    const Chair landlord = Hand().landlord;
    int64_t farmers = 0;
    for (const Chair farmer : kAllSeats) farmers += farmer == landlord ? 0 : Doubling(farmer);
    return RefereesScore().publicMultiple * Doubling(landlord) * (chair == landlord ? farmers : Doubling(chair));
}

// With the landlord in chair 1 and the player in chair 2 the order is 0, 3, 2, 1. If the player is
// the landlord in chair 1, it is 0, 2, 3, 1.
std::vector<Chair> WholeGame::BreakdownOrder() {
    const Chair landlord = Hand().landlord;
    std::vector<Chair> order;
    for (const Chair chair : kAllSeats) {
        if (chair != landlord && chair != MyChair()) order.push_back(chair);
    }
    // A player who is the landlord is added by the next line, and would be listed twice without
    // this test.
    if (MyChair() != landlord) order.push_back(MyChair());
    order.push_back(landlord);
    return order;
}

void WholeGame::ExpectTheRefereesMultiple() {
    const practice::Score score = RefereesScore();
    // The client counts from its own records. It is told whether the hand is finished and who won,
    // since a spring depends on both.
    const auto multiples = CountMultiples(Hub(), Hand().phase == practice::Phase::Balance, score.landlordWon);
    ASSERT_TRUE(multiples);
    EXPECT_EQ(multiples->publicMult, score.publicMultiple);
    EXPECT_EQ(NumberInPanel(kMultiplePanel), std::to_string(RefereesStake(MyChair())));
}

void WholeGame::ExpectTheRefereesBreakdown() {
    using namespace practice;
    const HandState& hand = Hand();
    const engine::Node* written = stage.FindText("玩家倍数");
    ASSERT_NE(written, nullptr) << "the breakdown is open";
    std::map<float, std::map<float, std::string>, std::greater<>> rows;  // From the top; each from the left.
    // The labels beside the heading are sorted into rows by their exact height, so the labels of
    // one line must share the same y. Two at the same point would leave only one text.
    for (const auto& child : written->Parent()->Children()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.Get())) {
            rows[label->GetPosition().y][label->GetPosition().x] = label->Text();
        }
    }

    // A factor that applies zero times gives 1, which leaves the product as it is.
    const auto power = [](int64_t factor, int64_t times) {
        int64_t product = 1;
        for (int64_t i = 0; i < times; ++i) product *= factor;
        return product;
    };
    const int64_t base = rig.Table()->Setup().baseMultiple;
    // Each seat that robbed multiplies once more, so two such seats give the factor squared.
    const int64_t rob = power(kRobFactor, std::ranges::count(hand.seats, BidAct::Yes, &SeatState::rob));
    const int64_t bombs = power(kBombFactor, hand.bombs.plain) * power(kEightCardBombFactor, hand.bombs.eightCards) *
                          power(kJokerBombFactor, hand.bombs.jokers);
    const int64_t shown = hand.shown == Shown::InDeal  ? kShowInDealFactor
                          : hand.shown == Shown::Later ? kShowLaterFactor
                                                       : 1;
    // A spring is known only at the end.
    const bool ended = hand.phase == Phase::Balance;
    // If the landlord won, a spring means that the three other seats never played. If the farmers
    // won, it means that the landlord played just once.
    const bool spring = ended && (hand.winner == hand.landlord
                                      ? std::ranges::count(hand.seats, 0, &SeatState::playCount) == kSeatCount - 1
                                      : hand.seats[hand.landlord].playCount == 1);
    const int64_t springFactor = spring ? kSpringFactor : 1;
    const int64_t task = hand.IsTaskMet() ? kTaskFactor : 1;
    // The factors are worked out here from the state of the hand, so this checks the scoring
    // itself before the screen is compared with them.
    EXPECT_EQ(base * rob * bombs * shown * springFactor * task, RefereesScore().publicMultiple);

    const auto times = [](int64_t factor) { return "x " + std::to_string(factor); };
    const std::vector<Chair> order = BreakdownOrder();
    const bool local = MyChair() == hand.landlord;
    // The names must follow BreakdownOrder: the last place is the landlord's, and a local farmer
    // has the third.
    const std::vector<std::string> names = local ? std::vector<std::string>{"农民甲", "农民乙", "农民丙", "我"}
                                                 : std::vector<std::string>{"农民甲", "农民乙", "我", "地主"};
    const std::string landlordDoubling = times(Doubling(hand.landlord));
    // The rows run from top to bottom, with factors on the left and doublings on the right. A row
    // has just the labels that exist, so the one for robbing, with no seat beside it, has two
    // texts. A dash stands for a spring not yet known or a task not met.
    std::vector<std::vector<std::string>> expected = {
        {"公共倍数", "加倍"},
        {"初始", times(base), "炸弹", times(bombs), names[0], times(Doubling(order[0]))},
        {"春天", ended ? times(springFactor) : "－", names[1], times(Doubling(order[1]))},
        {"抢地主", times(rob)},
        {"明牌", times(shown), names[2], times(Doubling(order[2]))},
        {"牌型", hand.IsTaskMet() ? times(task) : "－", names[3], landlordDoubling},
        {"公共倍数", "加倍", "玩家倍数"},
    };
    const std::string publicMultiple = std::to_string(RefereesScore().publicMultiple);
    for (size_t place = 0; place < order.size(); ++place) {
        const Chair chair = order[place];
        // The landlord's cell spells out the sum over the farmers, such as "x (2+1+1)".
        const std::string doubling = chair == hand.landlord ? "x (" + std::to_string(Doubling(order[0])) + "+" +
                                                                  std::to_string(Doubling(order[1])) + "+" +
                                                                  std::to_string(Doubling(order[2])) + ")"
                                                            : times(Doubling(chair));
        expected.push_back(
            {names[place], publicMultiple, landlordDoubling, doubling, "=    " + std::to_string(RefereesStake(chair))});
    }
    std::vector<std::vector<std::string>> shownRows;
    for (const auto& [y, row] : rows) {
        shownRows.emplace_back();
        for (const auto& [x, text] : row) shownRows.back().push_back(text);
    }
    EXPECT_EQ(shownRows, expected);
}

void WholeGame::ExpectTheRefereesBalance() {
    ASSERT_EQ(Hand().phase, practice::Phase::Balance);
    ExpectTheRefereesCards();
    const practice::Score score = RefereesScore();
    // The scores are kept by chair but expected on the screen by view, the player's own first.
    std::vector<std::string> byView(kSeatCount);
    for (const Chair chair : kAllSeats) byView[ViewOf(chair)] = std::to_string(score.beans[chair]);
    // The digits exist only during the animation, so they are compared between their appearance
    // and their disappearance.
    ASSERT_TRUE(stage.StepUntil([&] { return !ScoresOnScreen().empty(); }));
    EXPECT_EQ(ScoresOnScreen(), byView);
    ExpectTheAccountsToHaveChangedBy(score);
    ExpectTheRefereesMultiple();
    ASSERT_TRUE(stage.StepUntil([&] { return ScoresOnScreen().empty(); }));

    const int64_t beans = rig.Account().beans;
    // The result of the wait is left unchecked, because the next line fails with both amounts if
    // the client's count has not caught up.
    stage.StepUntil([&] { return settings->getPlayerOnlineMoney(kLocalView) == beans; }, 1);
    EXPECT_EQ(settings->getPlayerOnlineMoney(kLocalView), beans);
}

// A mission completed in the hand pays beans too, and that is taken off first. From 1000 to 1500
// beans with a new reward of 200, the hand itself must have brought 300.
void WholeGame::ExpectTheAccountsToHaveChangedBy(const practice::Score& score) {
    ASSERT_TRUE(m_accounts);
    for (const Chair chair : kAllSeats) {
        SCOPED_TRACE("chair " + std::to_string(chair));
        const practice::Account& before = (*m_accounts)[chair];
        const practice::Account& after = AccountAt(chair);
        int64_t rewards = 0;
        for (const practice::Mission& mission : practice::kMissions) {
            if (after.HasDone(mission) && !before.HasDone(mission)) rewards += mission.reward;
        }
        EXPECT_EQ(after.beans - before.beans - rewards, score.beans[chair]);
    }
}

std::vector<int> WholeGame::ShownBoxes() const {
    std::vector<int> boxes;
    stage.Find<PopLayer>([&](PopLayer& each) {
        if (each.Tag() != kMessageBoxTagBase + kBoxMissionComplete) boxes.push_back(each.Tag() - kMessageBoxTagBase);
        // Refusing each layer keeps the search going, so it visits them all and serves as a loop.
        return false;
    });
    return boxes;
}

void WholeGame::TapMultiple() {
    stage.Tap(stage.RunningScene()->ChildByTag(kBottomBar)->ChildByTag(kMultiplePanel)->ToWorld({}));
}

// Reads the first bitmap label in the panel, which must be in the running scene. The predicate has
// already checked the type, so the static cast holds.
std::string WholeGame::NumberInPanel(int tag) const {
    engine::Node* panel = stage.RunningScene()->ChildByTag(kBottomBar)->ChildByTag(tag);
    const auto isLabel = [](engine::Node& node) { return dynamic_cast<engine::BitmapLabel*>(&node) != nullptr; };
    return static_cast<engine::BitmapLabel*>(panel->FindIf(isLabel))->Text();
}

// Gives the texts in the order of the node tree, and an empty list when no digits are there, which
// the balance uses to wait for both ends of the animation.
std::vector<std::string> WholeGame::ScoresOnScreen() const {
    std::vector<std::string> scores;
    stage.RunningScene()->ChildByTag(kBalanceAnimationLayer)->FindIf([&](engine::Node& node) {
        if (const auto* digits = dynamic_cast<engine::CharMapLabel*>(&node)) scores.push_back(digits->Text());
        return false;
    });
    return scores;
}

}  // namespace test
