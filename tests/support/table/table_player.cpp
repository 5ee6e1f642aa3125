/*
 * Plays hands through the screen: PlayUntil alternates stepping frames with Act, which answers
 * whichever question the buttons show, at the odds in `habits`. AskForHand and PlayToBalance are
 * waits built on that loop, so he keeps answering until the hand gets there. The choices draw on
 * one seeded generator, so an added or skipped draw shifts the later ones.
 */
#include "tests/support/table/table_player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/input/touch.h"
#include "platform/engine/nodes/layer.h"
#include "practice/table/robot.h"
#include "tests/support/game/card_text.h"
#include "ui/base/message_box.h"

namespace test {

using namespace table_tag;

bool TablePlayer::AskForHand(int button) {
    // The end-of-hand animation swallows the taps, and the first ends it, from the balance until it is over. It may
    // wait for its pictures with nothing on show yet, so what counts is whether it still hears the taps.
    const auto isFree = [&] {
        const auto* animation =
            dynamic_cast<const engine::Layer*>(m_stage.RunningScene()->ChildByTag(kBalanceAnimationLayer));
        return animation && !engine::TouchDispatcher::Shared().Has(animation) && (Offers(button) || Offers(kStart));
    };
    if (!PlayUntil(isFree, 20)) return false;
    CloseMissionBox();
    TapButton(Offers(button) ? button : kStart);
    return true;
}

bool TablePlayer::StartHand(int button) {
    return AskForHand(button) && m_stage.StepUntil([this] { return Offers(kShowCardsInDeal); });
}

bool TablePlayer::PlayUntil(const std::function<bool()>& condition, double maxSeconds) {
    return m_stage.StepUntil(
        [&] {
            if (condition()) return true;
            Act();
            // Act's taps step frames of their own, in which the condition may come true; the
            // second look catches it before another frame passes.
            return condition();
        },
        maxSeconds);
}

bool TablePlayer::PlayToBalance() {
    return PlayUntil([this] { return Offers(kContinue) || Offers(kStart); });
}

bool TablePlayer::IsAsked() const {
    return std::ranges::any_of(std::array{kNoCall, kNoRob, kNoRise, kPass, kPlay},
                               [this](int tag) { return Offers(tag); });
}

void TablePlayer::Act() {
    CloseMissionBox();
    ConsiderShowingCards();
    if (Offers(kNoCall)) return TapButton(Chance(habits.calls) ? kCall : kNoCall);
    if (Offers(kNoRob)) return TapButton(Chance(habits.robs) ? kRob : kNoRob);
    // The refusal can be on offer without the raise, so the raise is checked first; if it is
    // missing, no random number is drawn.
    if (Offers(kNoRise)) return TapButton(Offers(kRise) && Chance(habits.doubles) ? kRise : kNoRise);
    if (Offers(kPass) || Offers(kPlay)) TakeTurn();
}

void TablePlayer::ConsiderShowingCards() {
    const int offer = Offers(kShowCardsInDeal)      ? kShowCardsInDeal
                      : Offers(kShowCardsAfterDeal) ? kShowCardsAfterDeal
                                                    : 0;
    // One decision per offer, not per frame: at 10 percent, a fresh draw on each of 60 frames
    // would show the cards almost surely. The exchange runs before the test for 0, so a vanished
    // offer clears the memory and the next hand's is considered anew.
    if (offer == std::exchange(m_showOfferSeen, offer) || offer == 0) return;
    if (Chance(offer == kShowCardsInDeal ? habits.showsInDeal : habits.showsLater)) TapButton(offer);
}

void TablePlayer::TakeTurn() {
    if (Offers(kHint) && Chance(habits.takesHints)) {
        TapButton(kHint);
        return TapButton(kPlay);
    }
    const practice::GameTable* table = m_rig.Table();
    ASSERT_TRUE(table && table->Hand().turn == table->Setup().humanChair) << "the screen asks for a play out of turn";
    const practice::CardSet cards = practice::robot::ChoosePlay(table->Hand());
    if (cards.IsEmpty()) return TapButton(kPass);
    // TapCards matches by face alone, so a card of another suit may go in place of the chosen one.
    TapCards(Faces(cards));
    TapButton(kPlay);
}

void TablePlayer::CloseMissionBox() {
    const engine::Node* scene = m_stage.RunningScene();
    if (scene && scene->ChildByTag(kMessageBoxTagBase + kBoxMissionComplete)) m_stage.PressBack();
}

void TablePlayer::TapCornerMenu(FanView::ItemTag item) {
    constexpr engine::Point kTrigger{970, 565};
    constexpr double kSwingSeconds = 0.4;
    const auto* fan = m_stage.Find<FanView>();
    ASSERT_NE(fan, nullptr);
    // If the fan is already open, the trigger is left alone. Otherwise the wait lets the items
    // swing out, as the tap aims at the item's centre.
    if (m_stage.FindPicture("configure_fan_fold_pendant_normal.png")) {
        m_stage.Tap(kTrigger);
        m_stage.StepSeconds(kSwingSeconds);
    }
    m_stage.Tap(fan->getMenu()->ChildByTag(item));
}

}  // namespace test
