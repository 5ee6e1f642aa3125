/*
 * Walks through buying and choosing card backs on a bare scene, with a scripted hub and a recorded
 * payment service in place of real ones. A purchase goes from a cell through a confirmation box to
 * an order; the test then calls the payment observer itself and checks the result box, the days
 * stored and the cells. The shop closes with its result box, while the chooser stays open and
 * refreshes its cells. Texts made by Shown let one comparison cover a cell's numbers and marks.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "platform/java/env.h"
#include "tests/support/game/scripted_hub.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage/stage.h"
#include "ui/base/base_scene.h"
#include "ui/base/message_box.h"
#include "ui/popups/shop/buy_props_layer.h"
#include "ui/popups/shop/card_bg_select_pop_layer.h"
#include "ui/popups/shop/props_cell_sprite.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Props : public test::JvmTest, public test::LogCapture, public test::Stage, public test::ScriptedHub {
protected:
    Props() {
        settings->setPlayerOnlineUIN(0, 4000000000);
        // Discards what the hub was asked during the setup, so the login test sees the shop's own
        // request alone.
        Hall().requests.Take();
    }
    ~Props() override {
        // Takes the scene down first, so that errors logged on the way out are counted as well.
        Show();
        EXPECT_THAT(Errors(), testing::IsEmpty());
    }

    void OpenShop() { scene->AddChild(BuyPropsLayer::Create(scene)); }
    void OpenChooser() { scene->AddChild(CardBGSelectPopLayer::Create(scene)); }
    Node* Cell(unsigned index) const {
        // Null if no cell has that index, which is how the shop test shows that it leaves out cell
        // 0.
        return Find<PropsCellSprite>([&](PropsCellSprite& cell) { return cell.Index() == index; });
    }
    void TapCell(unsigned index) {
        // Aims at the part of the cell that accepts taps, not at the cell's own centre. The cell
        // must be on the stage.
        Tap(Cell(index)->FindIf([](Node& node) { return node.TakesTaps(); }));
        StepSeconds(1);
    }
    void TapPicture(const char* picture) {
        Tap(FindPicture(picture));
        StepSeconds(1);
    }
    // Its numbers, and words for its decimal point and marks.
    std::string Shown(unsigned index) const {
        const std::map<std::string, std::string> words = {
            {"card_LM_dot.png", "dot "}, {"card_using_tip.png", "used "}, {"card_valid_tip.png", "valid "}};
        std::string shown;
        // The search serves as a walk: its test returns false for each node, so it visits them all
        // and the words come out in visiting order. Marks that exist but are hidden are left out.
        Cell(index)->FindIf([&](Node& node) {
            if (const auto* number = dynamic_cast<BitmapLabel*>(&node)) shown += number->Text() + " ";
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->IsShown() && words.contains(sprite->PictureName())) {
                shown += words.at(sprite->PictureName());
            }
            return false;
        });
        return shown;
    }

    BaseScene* scene = Show(Create<BaseScene>());
};

TEST_F(Props, TheShopRenewsTheLoginAndListsItsOffers) {
    OpenShop();
    EXPECT_THAT(Hall().requests.Take(), ElementsAre("Login 4000000000 2"));
    EXPECT_EQ(Cell(0), nullptr);
    // In the fourth entry, 10 is the price that the confirmation box names and 15 the days that a
    // purchase brings.
    EXPECT_THAT((std::array{Shown(1), Shown(2), Shown(3), Shown(4), Shown(5)}),
                ElementsAre("1 1 7 ", "3 3.1 dot 7 ", "5 5.3 dot 7 ", "10 11 15 ", "20 23 15 "));
}

// The top row is the bottom row flipped upside down, and not across, the inner pieces as well as the corners.
TEST_F(Props, TheShopsPaperHasItsTopRowFlipped) {
    OpenShop();
    const Node& paper = *FindPicture("pop_paper_buttom_seg.png")->Parent();
    std::vector<const Sprite*> pieces;
    for (const auto& child : paper.Children()) {
        const auto* piece = dynamic_cast<const Sprite*>(child.Get());
        // Picks the paper's pieces by the end of their picture names and passes over the other
        // children.
        if (piece && piece->PictureName().ends_with("_seg.png")) pieces.push_back(piece);
    }
    // The highest top edge found defines the top row; pieces within one point of it belong to that
    // row, which allows for rounding in their positions.
    const float top =
        std::ranges::max(pieces, {}, [](const Sprite* piece) { return piece->WorldBox().Top(); })->WorldBox().Top();
    int flipped = 0;
    for (const Sprite* piece : pieces) {
        const bool inTopRow = std::abs(piece->WorldBox().Top() - top) < 1;
        EXPECT_EQ(piece->IsFlippedY(), inTopRow) << piece->PictureName() << " at " << piece->WorldBox().x;
        EXPECT_FALSE(piece->IsFlippedX()) << piece->PictureName() << " at " << piece->WorldBox().x;
        EXPECT_EQ(piece->Rotation(), 0) << piece->PictureName();
        flipped += inTopRow ? 1 : 0;
    }
    // Guards against a row that was recognised only in part, which the checks in the loop would
    // not notice.
    EXPECT_EQ(flipped, 6) << "one a column";
}

TEST_F(Props, ADeclinedPurchaseClosesTheShop) {
    OpenShop();
    TapCell(2);
    TapPicture("Messagebox_Cancel.png");
    EXPECT_EQ(Find<BuyPropsLayer>(), nullptr);
    // Declining must end the matter before an order is made.
    EXPECT_TRUE(appay->orders.empty());
}

// The hub answers the payment, and the shop shows what came of it; its result box closes it.
TEST_F(Props, AConfirmedPurchaseKeepsTheShopOpenUntilItsResultIsShown) {
    struct Answer {
        int result;
        const char* shown;
        int daysAfter;
    };
    // The failure comes first on purpose of the count: the days must still be 0 after it and 15
    // after the success. In the reverse order, the days already gained would hide what a failure
    // does.
    for (const auto& [result, shown, daysAfter] : {Answer{1, "购买失败", 0}, Answer{0, "购买成功", 15}}) {
        SCOPED_TRACE(shown);
        // Drops the order of the round before, so that exactly one is expected again.
        appay->orders.clear();
        OpenShop();
        TapCell(4);
        EXPECT_TRUE(FindText("你确认支付10晶币购买此道具吗？"));
        TapPicture("Messagebox_ConfirmPay.png");
        ASSERT_EQ(appay->orders.size(), 1U);
        EXPECT_EQ(appay->orders[0].goodsIndex, 242004);
        EXPECT_EQ(appay->orders[0].openid, "4000000000");
        // The pending purchase is kept in the settings until the answer comes, and an itemId of 0
        // below means that none is pending.
        EXPECT_THAT(settings->getCurBuyItemInfo(), testing::FieldsAre(1, 242004, 0, 15));
        ASSERT_TRUE(Find<BuyPropsLayer>());
        // One purchase at a time: the hub would book the answer to the first for the second.
        TapCell(2);
        EXPECT_FALSE(FindText("你确认支付3晶币购买此道具吗？"));

        // A result of 0 is a success; the 1 of the first round is a failure.
        appay->observer->PayGameServiceCallBack(result, "", 0);
        StepSeconds(1);
        EXPECT_TRUE(FindText(shown));
        EXPECT_EQ(settings->getCurBuyItemInfo().itemId, 0);
        EXPECT_EQ(settings->getLimitDayPinkBeauty(), daysAfter);
        ASSERT_TRUE(Find<BuyPropsLayer>());
        // Leaving the result box takes the shop along with it.
        TapPicture("Messagebox_Cancel.png");
        EXPECT_EQ(Find<BuyPropsLayer>(), nullptr);
        EXPECT_FALSE(FindText(shown));
    }
}

// A shop closed before the answer leaves it to the scene, which forgets the purchase.
TEST_F(Props, AShopClosedBeforeTheAnswerShowsNothing) {
    OpenShop();
    TapCell(1);
    TapPicture("Messagebox_ConfirmPay.png");
    // The order is already out when the shop goes, so the answer below finds only the scene.
    ASSERT_TRUE(PressBack());
    EXPECT_EQ(Find<BuyPropsLayer>(), nullptr);
    appay->observer->PayGameServiceCallBack(0, "", 0);
    StepFrames();
    EXPECT_FALSE(FindText("购买成功"));
    // The paid days are still booked; only the box is left out.
    EXPECT_EQ(settings->getLimitDayRedClassic(), 7);
}

TEST_F(Props, WithoutANetworkNothingIsOrdered) {
    gJavaVM = nullptr;  // Without a host there is no network.
    OpenShop();
    TapCell(1);
    TapPicture("Messagebox_ConfirmPay.png");
    // Confirming leads straight to this message: no order is made, and the shop closes.
    EXPECT_TRUE(FindText(" 连接失败，请检查您的网络。"));
    EXPECT_TRUE(appay->orders.empty());
    EXPECT_EQ(Find<BuyPropsLayer>(), nullptr);
}

TEST_F(Props, TheShopClosesByATouchOutsideTheBackKeyOrItsResultBox) {
    OpenShop();
    // This point lies on the shop, so the touch does nothing, and the menu key is taken without
    // closing it. The later point at 980 lies outside.
    Tap({600, 150});
    EXPECT_TRUE(PressMenu());
    EXPECT_TRUE(Find<BuyPropsLayer>());
    Tap({980, 300});
    EXPECT_EQ(Find<BuyPropsLayer>(), nullptr);

    OpenShop();
    EXPECT_TRUE(PressBack());
    EXPECT_EQ(Find<BuyPropsLayer>(), nullptr);

    OpenShop();
    // Sets up a pending purchase by hand, so that the failure reported next has something to
    // forget.
    settings->setCurBuyItemInfo(1, 242001, 0, 7);
    Find<BuyPropsLayer>()->OnBuyPropsFailed();
    StepFrames();
    EXPECT_TRUE(FindText("购买失败"));
    EXPECT_EQ(settings->getCurBuyItemInfo().itemId, 0);
    PressBack();
    EXPECT_EQ(Find<BuyPropsLayer>(), nullptr);
    // The shop's picture sheet must be released once it has gone.
    EXPECT_FALSE(Pictures::Shared().IsSheetLoaded("cardProps.plist"));
}

TEST_F(Props, TheChooserMovesItsMarkToAValidBack) {
    // These must be set before the chooser opens and builds its cells. A count below zero is shown
    // as 0 and carries no valid mark.
    settings->setLimitDayGreenAbundant(6);
    settings->setLimitDayPinkBeauty(115);
    settings->setLimitDayBlueFragrant(-2);
    OpenChooser();
    EXPECT_THAT((std::array{Shown(0), Shown(2), Shown(4), Shown(5)}),
                ElementsAre("used ", "3 3.1 dot 6 valid ", "10 11 115 valid ", "20 23 0 "));

    // The mark moves: cell 0 loses "used", and cell 4 has it in place of "valid". Cell 2 is valid
    // too and stays as it was.
    TapCell(4);
    EXPECT_EQ(settings->getCardBackIndex(), 4);
    EXPECT_THAT((std::array{Shown(0), Shown(2), Shown(4)}), ElementsAre("", "3 3.1 dot 6 valid ", "10 11 115 used "));

    TapCell(0);
    EXPECT_EQ(settings->getCardBackIndex(), 0);
    EXPECT_EQ(Shown(4), "10 11 115 valid ");
}

TEST_F(Props, TheChooserOffersAnExpiredBackShowsItBoughtAndStaysOpenUntilItIsLeft) {
    settings->setLimitDayBlueFragrant(115);
    OpenChooser();
    // No days were set for this back, so it counts as expired and a tap offers it for sale instead
    // of selecting it.
    EXPECT_EQ(Shown(4), "10 11 0 ");
    TapCell(4);
    EXPECT_TRUE(FindText("此道具尚未购买或已过期。你确认支付10晶币购买此道具吗？"));
    TapPicture("Messagebox_ConfirmPay.png");
    ASSERT_EQ(appay->orders.size(), 1U);
    EXPECT_EQ(appay->orders[0].goodsIndex, 242004);
    // Ordering does not select: the old back stays in use until the bought one is tapped below.
    EXPECT_EQ(settings->getCardBackIndex(), 0);
    EXPECT_TRUE(FindByTag(4096));

    appay->observer->PayGameServiceCallBack(0, "", 0);
    StepSeconds(1);
    EXPECT_TRUE(FindText("购买成功"));
    // The chooser refreshes in place: the bought back gains its 15 days, and its neighbour keeps
    // 115.
    EXPECT_THAT((std::array{Shown(4), Shown(5)}), ElementsAre("10 11 15 valid ", "20 23 115 valid "));
    // The days went from one digit to two, so the unit's picture must have moved right to leave
    // them room. Both nodes are looked up after the purchase, by text and by picture name.
    const Node* days = Cell(4)->FindIf([](Node& node) {
        const auto* number = dynamic_cast<BitmapLabel*>(&node);
        return number && number->Text() == "15";
    });
    const Node* unit = Cell(4)->FindIf([](Node& node) {
        const auto* picture = dynamic_cast<Sprite*>(&node);
        return picture && picture->PictureName() == "card_validate_duration_tip_fix.png";
    });
    ASSERT_TRUE(days && unit);
    EXPECT_GE(unit->WorldBox().x, days->WorldBox().Right()) << "the unit stays beside the days, which have grown";

    TapPicture("Messagebox_Cancel.png");
    EXPECT_FALSE(FindText("购买成功"));
    EXPECT_TRUE(FindByTag(4096));
    TapCell(4);
    EXPECT_EQ(settings->getCardBackIndex(), 4);

    Tap(FindPicture("help_back_item_normal.png"));
    // Pressed while the chooser is already sliding off: the key is still taken, and the slide goes
    // on to its end.
    EXPECT_TRUE(PressBack());
    EXPECT_TRUE(FindByTag(4096));
    StepSeconds(0.45);
    EXPECT_EQ(FindByTag(4096), nullptr);
}

}  // namespace
