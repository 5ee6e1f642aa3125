// The pop-ups of the table against the player's turns: whatever he opened while the robots played gives way to his
// turn, and no turn of his runs out under one.
#include <functional>

#include "tests/game_play/whole_game.h"
#include "ui/table/chat/chat_pop_layer.h"
#include "ui/table/table_tags.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace table_tag;

class PopUps : public WholeGame {
protected:
    // The robots take their time, so that the player has his pop-up open before his turn.
    PopUps() : WholeGame(1, 2s) {}

    struct PopUp {
        const char* name;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };

    std::vector<PopUp> TheTablesPopUps() {
        const auto rightPortrait = [this] {
            engine::Node* portrait = stage.RunningScene()->ChildByTag(kPortraitsLayer)->Children().at(1);
            stage.Tap(portrait->FindIf([](engine::Node& node) { return dynamic_cast<engine::Button*>(&node); }));
        };
        return {
            {"chat", [this] { player.TapCornerMenu(FanView::kChatTag); },
             [this] { return stage.Find<ChatPopLayer>()->IsOpen(); }},
            {"breakdown", [this] { stage.Tap(stage.FindByTag(kMultiplePanel)->ToWorld({})); },
             [this] { return stage.FindText("玩家倍数") != nullptr; }},
            {"the right seat's card", rightPortrait,
             [this] { return stage.FindPicture("player_info_pop_bg.png") != nullptr; }},
        };
    }

    size_t ActsOfThePerson() const { return rig.Noted("play person") + rig.Noted("pass person"); }
};

TEST_F(PopUps, GiveWayToThePlayersTurn) {
    ASSERT_TRUE(SitDown());
    ASSERT_TRUE(player.StartHand());
    ASSERT_TRUE(player.PlayUntil([&] { return IsMyPlay(); }));
    for (const PopUp& popUp : TheTablesPopUps()) {
        SCOPED_TRACE(popUp.name);
        player.Act();
        ASSERT_FALSE(IsMyPlay());
        popUp.open();
        ASSERT_TRUE(stage.StepUntil(popUp.isOpen, 1));
        ASSERT_TRUE(stage.StepUntil([&] { return IsMyPlay() || IsOver(); }, 20));
        ASSERT_FALSE(IsOver()) << "the hand ended too soon for this seed";
        EXPECT_FALSE(popUp.isOpen());
        const size_t acts = ActsOfThePerson();
        player.Act();
        EXPECT_TRUE(stage.StepUntil([&] { return ActsOfThePerson() > acts; }, 1)) << "the tap did not reach the table";
    }
    ASSERT_TRUE(player.PlayToBalance());
    EXPECT_EQ(rig.Noted("trustee person"), 0U);
    EXPECT_EQ(rig.Noted("refused"), 0U);
}

// One that he opens on his turn gives way while there is still time to act.
TEST_F(PopUps, LeaveTheLastSecondsOfHisOwnTurnToHim) {
    ASSERT_TRUE(SitDown());
    ASSERT_TRUE(player.StartHand());
    ASSERT_TRUE(player.PlayUntil([&] { return IsMyPlay(); }));
    const PopUp breakdown = TheTablesPopUps()[1];
    breakdown.open();
    ASSERT_TRUE(stage.StepUntil(breakdown.isOpen, 1));
    ASSERT_TRUE(stage.StepUntil([&] { return !breakdown.isOpen(); }, 10));
    const size_t acts = ActsOfThePerson();
    player.Act();
    EXPECT_TRUE(stage.StepUntil([&] { return ActsOfThePerson() > acts; }, 1));
    EXPECT_EQ(rig.Noted("trustee person"), 0U);
}

}  // namespace
}  // namespace test
