// The player's ways outside a hand.
#include "tests/game_play/whole_game.h"
#include "ui/popups/shop/buy_props_layer.h"
#include "ui/popups/shop/props_cell_sprite.h"

namespace test {

// The 0.6 seconds give what the tap opens time to be there for the next lookup or tap.
void WholeGame::TapAndWait(const engine::Node* node) {
    stage.Tap(node);
    stage.StepSeconds(0.6);
}

void WholeGame::LeaveTheIdleTable() {
    player.Act();
    player.TapCornerMenu(FanView::kExitTag);
    ASSERT_TRUE(AwaitScene(kSelectRoomSceneTag));
}

void WholeGame::OrderGoods() {
    TapAndWait(stage.FindByName("buy_joyalbean"));
    // The article is chosen by its index in the shop and not by its place on the screen.
    auto* cell = stage.Find<PropsCellSprite>([](PropsCellSprite& each) { return each.Index() == kCardBackRedClassic; });
    // A failure here returns only from this method; the tour then stops at its wait for the result
    // box.
    ASSERT_NE(cell, nullptr);
    stage.Draw();
    stage.Tap(cell->FindIf([](engine::Node& node) { return node.TakesTaps(); }));
    AnswerBox(kBoxConfirmBuyItem);
}

void WholeGame::SendFeedback() {
    TapAndWait(stage.FindByName("help"));
    TapAndWait(stage.FindPicture("help_feedback_item.png"));
    // The field is tapped first so that the typed text goes into it.
    stage.Tap(stage.Find<engine::TextField>());
    stage.Type("很好玩");
    stage.Draw();
    stage.Tap(stage.FindPicture("help_feedback_send_normal.png"));
}

void WholeGame::TourEveryScene() {
    // Draws once before going back, so that each pop-up or scene is really rendered and not just
    // opened.
    const auto lookAndGoBack = [this] {
        stage.StepSeconds(0.6);
        stage.Draw();
        stage.PressBack();
        stage.StepSeconds(0.6);
    };
    for (const char* popUp : {"person", "setting"}) {
        TapWidget(popUp);
        lookAndGoBack();
    }
    // Read before the order, because the purchase counts as arrived when the client's amount rises
    // above it.
    const int64_t beans = rig.Account().beans;
    OrderGoods();
    // The shop stays for the result, and goes with its box.
    ASSERT_TRUE(AwaitBox(kBoxPurchaseResult));
    EXPECT_TRUE(stage.FindText("购买成功"));
    AnswerBox(kBoxPurchaseResult);
    stage.StepSeconds(0.6);
    EXPECT_EQ(stage.Find<BuyPropsLayer>(), nullptr);
    ASSERT_TRUE(stage.StepUntil([&] { return settings->getPlayerOnlineMoney(kLocalView) > beans; }));
    stage.StepSeconds(1);
    SendFeedback();
    ASSERT_TRUE(AwaitBox(kBoxFeedbackResult));
    AnswerBox(kBoxFeedbackResult);
    TapAndWait(stage.FindPicture("help_back_item_normal.png"));

    // Each press of back leads one scene further out, from the room selection to the game
    // selection and then to the login.
    for (const SceneTag scene : {kSelectGameSceneTag, kLoginSceneTag}) {
        lookAndGoBack();
        ASSERT_TRUE(AwaitScene(scene));
    }
    stage.Draw();
    ASSERT_TRUE(SitDown());
    player.habits = {};
    ASSERT_TRUE(player.StartHand());
    // The pop-ups are opened at the player's turn, while the hand is still running.
    ASSERT_TRUE(player.PlayUntil([this] { return IsMyPlay(); }));
    for (const FanView::ItemTag popUp : {FanView::kChatTag, FanView::kSettingsTag}) {
        player.TapCornerMenu(popUp);
        lookAndGoBack();
    }
    ASSERT_TRUE(player.PlayToBalance());
    ExpectTheRefereesBalance();
    LeaveTheIdleTable();
}

}  // namespace test
