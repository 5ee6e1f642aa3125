// Purchases and feedback from the first tap to the practice servers and back.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "game/hub/net_manager.h"
#include "tests/support/practice/app_fixture.h"
#include "ui/popups/help/help_pop_layer.h"
#include "ui/popups/shop/props_cell_sprite.h"
#include "ui/table/table_tags.h"

namespace {

class ShopAndFeedback : public test::AppTest {
protected:
    // The half second lets what the tap opened appear before the next search.
    void TapPicture(const char* picture) {
        stage.Tap(stage.FindPicture(picture));
        stage.StepSeconds(0.5);
    }
    // The tap goes to the first node in the cell that takes taps, not to the cell itself. A failed
    // ASSERT_TRUE returns from this method only, so its caller still runs on.
    void TapCell(unsigned back) {
        auto* cell = stage.Find<PropsCellSprite>([&](PropsCellSprite& cell) { return cell.Index() == back; });
        ASSERT_TRUE(cell);
        stage.Tap(cell->FindIf([](engine::Node& node) { return node.TakesTaps(); }));
    }
    // Until the gift has arrived, and the refreshed days after it. The result box is closed on the way.
    bool Buy(unsigned back, int boxId) {
        // Read before the first tap, so that a later rise can only come after this purchase began.
        const int64_t before = settings->getPlayerOnlineMoney(0);
        TapCell(back);
        AnswerBox(boxId);
        if (!AwaitBox(kBoxPurchaseResult) || !stage.FindText("购买成功")) return false;
        AnswerBox(kBoxPurchaseResult);
        // Kept in a variable so that the last second is stepped before the caller checks the days.
        const bool arrived = stage.StepUntil([&] { return settings->getPlayerOnlineMoney(0) > before; });
        stage.StepSeconds(1);
        return arrived;
    }
};

TEST_F(ShopAndFeedback, APurchaseInTheLobbyBringsItsBeansAndDays) {
    ASSERT_TRUE(LogIn());
    // The same back is bought twice and its days add up, 7 and then 14. The second purchase brings
    // 31000 beans, from 41000 to 72000.
    for (const auto& [beans, days] : {std::pair{"41000", 7}, {"72000", 14}}) {
        stage.StepSeconds(1);
        TapWidget("buy_joyalbean");
        stage.StepSeconds(1);
        Screenshot("shop");
        ASSERT_TRUE(Buy(kCardBackGreenAbundant, kBoxConfirmBuyItem));
        EXPECT_TRUE(stage.FindText(beans));
        EXPECT_EQ(settings->getLimitDayGreenAbundant(), days);
        // Nothing may stay pending once the gift is there, or the next round would start from an
        // unfinished purchase.
        EXPECT_EQ(settings->getCurBuyItemInfo().pending, 0);
    }
    // Counted where the orders arrive: one for each round, so an order sent twice would raise the
    // count above 2.
    EXPECT_EQ(rig.Noted("order account=10001 goods=242002"), 2U);
    EXPECT_TRUE(EnterRoom(Room::Advanced));
}

TEST_F(ShopAndFeedback, ABackBoughtInTheChooserCanBeChosen) {
    ASSERT_TRUE(LogIn());
    stage.StepSeconds(1);
    TapWidget("setting");
    stage.StepSeconds(0.5);
    TapPicture("setting_card_exchange_tip.png");
    // The chooser asks with its own box, while the shop asks with kBoxConfirmBuyItem.
    ASSERT_TRUE(Buy(kCardBackBlueFragrant, kBoxConfirmBuyCardBack));
    // The same tap that offered the back for sale now selects it, since it is owned.
    TapCell(kCardBackBlueFragrant);
    Screenshot("card_back_chooser");
    EXPECT_EQ(settings->getCardBackIndex(), kCardBackBlueFragrant);
}

TEST_F(ShopAndFeedback, APurchaseDuringAHandLetsItGoOn) {
    ASSERT_TRUE(EnterRoom());
    stage.StepSeconds(1);
    stage.Tap(stage.FindByTag(table_tag::kStart));
    // Opened on his own turn, the shop is his until the last seconds of it; at any other time his turn would close it.
    const auto asked = [&] {
        // The button may not exist yet or may exist hidden, so both are checked. Either tag means
        // that he is being asked.
        return std::ranges::any_of(std::array{table_tag::kNoCall, table_tag::kNoRob}, [&](int tag) {
            const engine::Node* button = stage.FindByTag(tag);
            return button && button->IsShown();
        });
    };
    ASSERT_TRUE(stage.StepUntil(asked, 30));
    stage.Tap(stage.FindByTag(table_tag::kBeanPanel));
    stage.StepSeconds(1);
    Screenshot("shop_at_table");
    ASSERT_TRUE(Buy(kCardBackRedClassic, kBoxConfirmBuyItem));
    EXPECT_EQ(settings->getLimitDayRedClassic(), 7);
    EXPECT_EQ(CurrentScene(), kPlayGameSceneTag);
    EXPECT_EQ(stage.Find<PopLayer>(), nullptr);
    const auto* status = VADNetManager::sharedNetManager()->GetGameInfoMgr()->GetGameStatusClient();
    // The bidding must still finish after the purchase. The phase is read through the pointer
    // again at each check.
    EXPECT_TRUE(stage.StepUntil([&] { return status->phase == GamePhase::Playing; }, 90));
}

TEST_F(ShopAndFeedback, FeedbackReachesTheSupportDesk) {
    ASSERT_TRUE(LogIn());
    stage.StepSeconds(1);
    TapWidget("help");
    stage.StepSeconds(0.5);
    Screenshot("help_rules");
    // The feedback tab comes last because its text field is used next. The element type is
    // std::string so that + can join the names.
    for (const std::string tab : {"beans", "about", "feedback"}) {
        TapPicture(("help_" + tab + "_item.png").c_str());
        Screenshot("help_" + tab);
    }
    stage.Tap(stage.Find<engine::TextField>());
    // The Chinese text, the spaces and the & must all reach the journal unchanged, in one entry
    // with the account number.
    stage.Type("很好玩 & 谢谢");
    TapPicture("help_feedback_send_normal.png");
    ASSERT_TRUE(AwaitBox(kBoxFeedbackResult));
    EXPECT_TRUE(stage.FindText("发送成功"));
    EXPECT_THAT(rig.journal, testing::Contains(testing::ContainsRegex("feedback .*Lumo:10001.*很好玩 & 谢谢")));

    AnswerBox(kBoxFeedbackResult);
    TapPicture("help_back_item_normal.png");
    EXPECT_EQ(stage.Find<HelpPopLayer>(), nullptr);
}

}  // namespace
