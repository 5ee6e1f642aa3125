#include "tests/game_play/whole_game.h"

#include <algorithm>

#include "game/hub/net_manager.h"
#include "practice/table/score.h"
#include "tests/support/game/card_text.h"
#include "ui/table/balance/multiples.h"
#include "ui/table/cards/cards_sprite.h"

namespace test {
namespace {

using namespace table_tag;

constexpr int64_t kFortune = 900'000'000;
constexpr engine::Point kMultipleButton{737, 26};

KT4PDDZ_NAMESPACE::IGameLogic& Hub() {
    return *VADNetManager::sharedNetManager();
}

std::vector<int> Sorted(std::vector<int> codes) {
    std::ranges::sort(codes);
    return codes;
}

std::vector<int> Codes(const practice::CardSet& cards) {
    return Sorted({cards.Cards().begin(), cards.Cards().end()});
}

std::vector<int> Codes(const std::vector<CardsSprite*>& sprites) {
    std::vector<int> codes;
    for (const CardsSprite* card : sprites) codes.push_back(MakeCard(card->Suit(), card->Face()));
    return Sorted(codes);
}

}  // namespace

WholeGame::WholeGame(uint32_t seed, std::chrono::milliseconds robotDelay)
    : AppTest({.seed = seed, .robotDelay = robotDelay}), player(stage, rig, seed) {
    rig.Account().beans = kFortune;
}

void WholeGame::PlayAndCompare() {
    for (;;) {
        ASSERT_TRUE(player.PlayUntil([&] { return IsMyPlay() || IsOver(); }, 120));
        ASSERT_NE(rig.Table(), nullptr);
        if (IsOver()) break;
        ExpectTheRefereesCards();
        ExpectTheRefereesMultiple();
        ASSERT_FALSE(HasFailure());
        player.Act();
    }
    ExpectTheRefereesBalance();
}

void WholeGame::PlayAnotherHand() {
    ASSERT_TRUE(player.StartHand());
    PlayAndCompare();
}

void WholeGame::ExpectTheRefereesCards() {
    const practice::HandState& hand = Hand();
    for (const Chair chair : kAllSeats) {
        SCOPED_TRACE("view " + std::to_string(ViewOf(chair)));
        const practice::CardSet& cards = hand.seats[chair].cards;
        const auto* record = Hub().GetUserInfoMgr()->GetPlayerInfoByChair(chair);
        ASSERT_NE(record, nullptr);
        const std::vector<CardsSprite*> drawn = player.CardsIn(kFirstHand + ViewOf(chair));
        const bool shown = chair == hand.landlord && hand.shown != practice::Shown::No;
        if (chair == MyChair() || shown || hand.phase == practice::Phase::Balance) {
            EXPECT_EQ(Codes(record->handCards), Codes(cards));
            EXPECT_EQ(Codes(drawn), Codes(cards));
        } else {
            EXPECT_EQ(record->handCards.count, cards.count);
            EXPECT_EQ(drawn.size(), cards.count);
        }
    }
    if (hand.phase != practice::Phase::Playing || hand.toBeat == kNoChair) return;
    EXPECT_EQ(Codes(player.CardsIn(kFirstPlayedCards + ViewOf(hand.toBeat))),
              Codes(hand.seats[hand.toBeat].lastPlay.cards));
}

// In a running hand this is what the player would lose if the hand ended now, without a spring or a task.
practice::Score WholeGame::RefereesScore() {
    return practice::ScoreFinishedHand(Hand(), rig.Table()->Setup().baseMultiple);
}

void WholeGame::ExpectTheRefereesMultiple() {
    const practice::Score score = RefereesScore();
    const auto multiples = CountMultiples(Hub(), Hand().phase == practice::Phase::Balance, score.landlordWon);
    ASSERT_TRUE(multiples);
    EXPECT_EQ(multiples->publicMult, score.publicMultiple);
    EXPECT_EQ(NumberInPanel(kMultiplePanel), std::to_string(std::abs(score.beans[MyChair()])));
}

void WholeGame::ExpectTheRefereesBalance() {
    ASSERT_EQ(Hand().phase, practice::Phase::Balance);
    ExpectTheRefereesCards();
    const practice::Score score = RefereesScore();
    std::vector<std::string> byView(kSeatCount);
    for (const Chair chair : kAllSeats) byView[ViewOf(chair)] = std::to_string(score.beans[chair]);
    ASSERT_TRUE(stage.StepUntil([&] { return !ScoresOnScreen().empty(); }));
    EXPECT_EQ(ScoresOnScreen(), byView);

    ASSERT_TRUE(stage.StepUntil([&] { return ScoresOnScreen().empty(); }));
    // The bar takes in a spring or a met task only when it is tapped.
    player.Act();
    stage.Tap(kMultipleButton);
    ExpectTheRefereesMultiple();
    stage.PressBack();

    const int64_t beans = rig.Account().beans;
    stage.StepUntil([&] { return settings->getPlayerOnlineMoney(kLocalView) == beans; }, 1);
    EXPECT_EQ(settings->getPlayerOnlineMoney(kLocalView), beans);
}

std::vector<int> WholeGame::ShownBoxes() const {
    std::vector<int> boxes;
    stage.Find<PopLayer>([&](PopLayer& each) {
        if (each.Tag() != kMessageBoxTagBase + kBoxMissionComplete) boxes.push_back(each.Tag() - kMessageBoxTagBase);
        return false;
    });
    return boxes;
}

std::string WholeGame::NumberInPanel(int tag) const {
    engine::Node* panel = stage.RunningScene()->ChildByTag(kBottomBar)->ChildByTag(tag);
    const auto isLabel = [](engine::Node& node) { return dynamic_cast<engine::BitmapLabel*>(&node) != nullptr; };
    return static_cast<engine::BitmapLabel*>(panel->FindIf(isLabel))->Text();
}

std::vector<std::string> WholeGame::ScoresOnScreen() const {
    std::vector<std::string> scores;
    stage.RunningScene()->ChildByTag(kBalanceAnimationLayer)->FindIf([&](engine::Node& node) {
        if (const auto* digits = dynamic_cast<engine::CharMapLabel*>(&node)) scores.push_back(digits->Text());
        return false;
    });
    return scores;
}

}  // namespace test
