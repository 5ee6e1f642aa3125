/*
 * Opens a seat's card at the table and checks its figures, its cut nick and the ways to close it,
 * and that the same layer brings up the shop and the help. The tests write to the settings first,
 * since the card shows what is stored there. OnPlayerInfoEvent works as a toggle: one call opens
 * the card and the next closes it, so loops call it twice a round.
 */
#include "game/hub/screens/notifications.h"
#include "game/settings/gbk_text.h"
#include "tests/support/table/table_fixture.h"
#include "ui/popups/help/help_pop_layer.h"
#include "ui/popups/shop/buy_props_layer.h"

namespace {

class PlayerCard : public test::TableFixture {
protected:
    // Null while no card is open. The card's texts are its children: the nick comes first and its
    // dots second.
    engine::Node* Card() const { return FindPicture("player_info_pop_bg.png"); }
    void SetNick(ViewChair view, std::string_view utf8) {
        // The settings keep nicks in GB2312, so the UTF-8 literals are converted on the way in.
        settings->setPlayerOnlineNick(view, Utils::UTF_8ToGB2312(utf8));
    }
    static void DetailsArriveFor(int seat) {
        auto* details = engine::Make<engine::Dictionary>();
        details->SetInteger(kPlayerDetailSeatKey, seat);
        engine::NotificationCenter::Shared().Post(kPlayerDetailNotification, details);
    }
};

TEST_F(PlayerCard, ShowsTheSeatsFiguresAndFollowsOnlyItsOwnDetails) {
    // Five billion does not fit in 32 bits, so a narrowed amount would show as another number.
    settings->setPlayerOnlineMoney(kRight, 5'000'000'000);
    Tap(engine::Point(958, 392));  // The right seat's portrait.
    for (const char* text : {"player3", "Lumo  号:20003", "畅朗豆:5000000000", "积  分:0", "胜  率:0%"}) {
        EXPECT_NE(FindText(text), nullptr) << text;
    }

    // The stored rate alone changes nothing on the card. News for the top seat is ignored, and
    // news for the right seat, whose player is 20003, makes the card read it.
    settings->setPlayerOnlineWinRateByUin(20003, 57);
    DetailsArriveFor(kTop);
    EXPECT_EQ(FindText("57%"), nullptr);
    DetailsArriveFor(kRight);
    EXPECT_NE(FindText("57%"), nullptr);
}

TEST_F(PlayerCard, ALongNickIsCutAtAWholeCharacter) {
    const struct {
        const char* nick;
        const char* shown;
        bool dots;
    } cases[] = {{"i一二三四五六七", "i一二三四五六", false}, {"WWWWWWWWWWWW", "WWWWWWWW", true}};
    for (const auto& row : cases) {
        SetNick(kTop, row.nick);
        scene->OnPlayerInfoEvent(kTop);
        const auto textOf = [](engine::Node& node) { return dynamic_cast<engine::Label&>(node).Text(); };
        EXPECT_EQ(textOf(*Card()->Children().front()), row.shown);
        EXPECT_EQ(textOf(*Card()->Children()[1]) == "...", row.dots);
        // Closes the card, so that the next row opens a new one with its own nick.
        scene->OnPlayerInfoEvent(kTop);
    }
}

// Narrow letters leave the cut nick short of its box; the dots still stand at the box's end, all three of them.
TEST_F(PlayerCard, TheDotsOfALongNickStandAtTheEndOfItsBox) {
    for (const char* nick : {"WWWWWWWWWWWW", "WWWWWWW一二"}) {
        SetNick(kTop, nick);
        scene->OnPlayerInfoEvent(kTop);
        const auto& shown = dynamic_cast<engine::Label&>(*Card()->Children().front());
        const auto* dots = dynamic_cast<engine::Label*>(FindText("..."));
        ASSERT_TRUE(dots) << nick;
        EXPECT_EQ(dots->WorldBox().x, shown.WorldBox().Right() + 2) << nick;
        EXPECT_EQ(dots->WorldBox().height, 30);
        // Dots that wrapped onto a second line would not all be seen in a box 30 high.
        EXPECT_EQ(dots->LineCount(), 1);
        scene->OnPlayerInfoEvent(kTop);
    }
}

TEST_F(PlayerCard, ClosesOnATapOutsideTheBackKeyOrASecondRequest) {
    const std::function<void()> ways[] = {[&] { Tap(engine::Point(700, 300)); }, [&] { PressBack(); },
                                          [&] { scene->OnPlayerInfoEvent(kLeft); }};
    for (const auto& close : ways) {
        scene->OnPlayerInfoEvent(kMe);
        // A tap on the card itself must leave it open; only then is the closing way tried.
        Tap(Card());
        ASSERT_NE(Card(), nullptr);
        close();
        EXPECT_EQ(Card(), nullptr);
    }
}

TEST_F(PlayerCard, TheLayerAlsoOpensTheShopAndSlidesTheHelpIn) {
    scene->OnBuyPropsEvent();
    EXPECT_NE(Find<BuyPropsLayer>(), nullptr);

    scene->OnHelpEvent();
    const HelpPopLayer* help = Find<HelpPopLayer>();
    // The help starts beyond the right edge and needs its slide to reach 0.
    EXPECT_EQ(help->X(), 1024);
    StepSeconds(0.35);
    EXPECT_NEAR(help->X(), 0, 0.01);
}

}  // namespace
