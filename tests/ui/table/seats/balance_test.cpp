/*
 * Checks what the table shows when a hand ends, and the panel that explains how the multiple is
 * made up. The settlement tests end a hand by a message or a player's exit, step the scene until
 * tips and results show, and read from a listening layer how the ending was reported: 1 after a
 * settlement, 0 after an exit. The breakdown tests set the base multiple and the doublings in the
 * game state, then read the products back from the bar and the panel's labels.
 */
#include <cmath>
#include <limits>

#include "tests/support/table/table_fixture.h"
#include "ui/base/base_layer.h"
#include "ui/base/toast.h"

namespace {

using namespace table_tag;

class Balance : public test::TableFixture {
protected:
    class Listener : public BaseLayer {
    public:
        void OnLayerEvent(LayerEvent event, unsigned parameter) override {
            if (event == LayerEvent::BalanceOver) endings.push_back(parameter);
        }
        std::vector<unsigned> endings;
    };

    // With cards gone from every hand, neither side has a spring.
    void PlayWithoutSpring(ViewChair landlord) {
        StartPlay(landlord);
        for (const Chair chair : kAllSeats) Seat(chair).handCards.count = 10;
    }
    void Settle(const TCMD_BALANCE_SC_NORMALEND& end) { Deliver(Encode(end)); }
    // Steps until the picture turns up or the limit of 5 runs out, so a true does not say how soon
    // it came; where order matters, a test also asks that the later picture is still absent.
    bool Appears(const char* picture) {
        return StepUntil([&] { return FindPicture(picture) != nullptr; }, 5);
    }

    // Bound while the fixture is constructed, so the base must have its scene by then. The vector
    // belongs to the listener, and the reference is good only as long as that layer lives.
    const std::vector<unsigned>& endings = scene->AddNew<Listener>()->endings;
};

TEST_F(Balance, TheTipNamesTheLocalRoleAndOutcome) {
    const struct {
        ViewChair landlord;
        uint8_t landlordWon;
        const char* tip;
    } cases[] = {{kMe, 1, "game_animation_win_ower_tip.png"},
                 {kMe, 0, "game_animation_lose_ower_tip.png"},
                 {kTop, 1, "game_animation_lose_farmer_tip.png"},
                 {kTop, 0, "game_animation_win_famer_tip.png"}};
    for (const auto& [landlord, landlordWon, tip] : cases) {
        PlayWithoutSpring(landlord);
        Settle({.landlordWon = landlordWon});
        EXPECT_FALSE(FindPicture("game_animation_spring_tip.png"));
        EXPECT_TRUE(Appears(tip)) << tip;
        // The tap ends this settlement before the next case starts a hand. The check after the
        // loop then finds four endings, all with 1, whether the hand was won or lost.
        Tap({500, 500});
    }
    EXPECT_EQ(endings, std::vector<unsigned>(4, 1));
}

TEST_F(Balance, ASpringComesFirstAndTheResultsFloatUpAtTheirSeatsInFull) {
    StartPlay(kMe);
    // The results add up to zero, and the two large ones do not fit in 32 bits, so a narrowed
    // number would show here. The third lands in the middle of the window, the fourth on its
    // right.
    Settle({.landlordWon = 1, .results = {-1, -2, 6'000'000'000, -5'999'999'997}});
    EXPECT_TRUE(Appears("game_animation_spring_tip.png")) << "its sheets are decoded first";
    EXPECT_FALSE(FindPicture("game_animation_win_case.png"));
    ASSERT_TRUE(Appears("game_animation_win_case.png"));
    ASSERT_TRUE(Appears("balance_score_mark_plus.png"));

    ASSERT_TRUE(FindText("6000000000") && FindText("-5999999997"));
    EXPECT_EQ(FindText("6000000000")->WorldBox().Center().x, 512);
    // The digits run on from the left of their box, a cell each.
    const engine::Rect right = FindText("-5999999997")->WorldBox();
    EXPECT_GT(right.x, 600);
    // Eleven characters of 33 take 363, so the box may start no further right than 1014 - 363 =
    // 651.
    EXPECT_LE(right.x + 33 * std::string("-5999999997").size(), 1024 - 10) << "clear of the window's edge";
    EXPECT_TRUE(endings.empty());
    StepSeconds(3.1);
    EXPECT_EQ(endings, std::vector<unsigned>{1});
}

TEST_F(Balance, ATapCutsItShort) {
    StartPlay(kMe);
    FinishHand(kMe);
    Tap({500, 500});
    EXPECT_EQ(endings, std::vector<unsigned>{1});
    // Waiting out the limit also gives the settlement that was cut short time to report again,
    // which the last count would show as a second ending.
    EXPECT_FALSE(Appears("game_animation_win_case.png"));
    Tap({500, 500});
    EXPECT_EQ(endings.size(), 1);
}

TEST_F(Balance, TheNoticesOfTheLastTurnsGoWhenTheHandEnds) {
    for (const bool normal : {true, false}) {
        PlayWithoutSpring(kMe);
        VADToast::Show(VADToast::Picture::NoLargerCards, 2);
        VADToast::Show("last turn", "", 5);
        StepFrames();
        ASSERT_TRUE(FindPicture("Toast_NoLargerCards.png") && FindText("last turn"));
        if (normal) {
            Settle({.landlordWon = 1});
        } else {
            const TCMD_BALANCE_SC_USEREXIT exit{ChairAt(kTop), "gone"};
            scene->OnBalanceUserExit(&exit);
        }
        StepFrames();
        EXPECT_FALSE(FindPicture("Toast_NoLargerCards.png")) << normal;
        EXPECT_FALSE(FindText("last turn")) << normal;
        normal ? Tap({500, 500}) : AnswerBox(kBoxPlayerEscaped, BoxAnswer::First);
    }
}

TEST_F(Balance, APlayersLeavingIsExplainedInABox) {
    StartPlay(kMe);
    // The doubled backslash puts a backslash and an n into the text, not a line break; the box
    // must show neither, and keep the blank that follows them.
    const TCMD_BALANCE_SC_USEREXIT exit{ChairAt(kTop), "he left\\n early"};
    scene->OnBalanceUserExit(&exit);
    StepFrames();
    EXPECT_TRUE(FindText("he left early"));
    AnswerBox(kBoxPlayerEscaped, BoxAnswer::First);
    EXPECT_EQ(endings, std::vector<unsigned>{0});
}

class Breakdown : public test::TableFixture {
protected:
    // Changes the state without a message, so the tests read the bar after a play or a tap on it.
    // Doublings stay from call to call: an empty list leaves the earlier ones in place.
    void Double(int baseMultiple, std::initializer_list<ViewChair> views) {
        Logic().GetGameInfoMgr()->GetGameCfgClient()->baseMultiple = baseMultiple;
        for (const ViewChair view : views) Seat(ChairAt(view)).acts.rise = ENM_RISE_ACT::Double;
    }
    void TapMultiple() { Tap(FindByTag(kMultiplePanel)->ToWorld({})); }
    bool IsOpen() const { return FindText("玩家倍数") != nullptr; }
    std::string BarMultiple() const { return FindByTag(kMultiplePanel)->ChildByTag<engine::BitmapLabel>(1)->Text(); }
};

TEST_F(Breakdown, AFarmersMultipleFollowsThePlay) {
    StartPlay(kRight);
    // 24 x 2 for the local farmer x 2 for the landlord makes 96, and the four fours double it to
    // 192.
    Double(24, {kMe, kRight});
    Plays(kRight, "3");
    EXPECT_EQ(BarMultiple(), "96");
    Plays(kTop, "4444");
    EXPECT_EQ(BarMultiple(), "192");

    // With the doublings and the four fours still counted, the product passes the range of int;
    // the bar must stop at the largest int and not wrap round.
    Double(std::numeric_limits<int>::max(), {});
    Plays(kLeft);
    EXPECT_EQ(BarMultiple(), "2147483647");
}

TEST_F(Breakdown, TheLandlordAnswersForAllThreeFarmers) {
    StartPlay(kMe);
    // The landlord's doubling makes 48 of 24. The farmers' rows are 48, 96 and 48, since only the
    // left one doubled, and the landlord's own is their sum, 192.
    Double(24, {kMe, kLeft});
    TapMultiple();
    EXPECT_EQ(BarMultiple(), "192");
    for (const char* text : {"农民丙", "x (1+2+1)", "=    48", "=    96", "=    192"})
        EXPECT_TRUE(FindText(text)) << text;
}

// The end of a hand decides the spring, and the bar takes it in at once; a reconnect afterwards does not undo it.
TEST_F(Breakdown, ASnapshotAfterTheEndKeepsTheSpring) {
    StartPlay(kMe);
    const std::string beforeTheEnd = BarMultiple();
    FinishHand(kMe);
    EXPECT_EQ(BarMultiple(), std::to_string(2 * std::stoi(beforeTheEnd)));
    StepSeconds(3.1);
    Deliver(practice::message::Snapshot(hand, kLocalChair));
    EXPECT_EQ(BarMultiple(), std::to_string(2 * std::stoi(beforeTheEnd)));
    scene->OnLayerEvent(LayerEvent::MultipleTapped, 0);
    ASSERT_TRUE(StepUntil([&] { return IsOpen(); }));
    EXPECT_TRUE(FindText("x 2")) << "the spring line";
}

// A row of products reads as the product that it is, however long the public multiple, with no figure running into
// the next; "加倍" stands over both doublings.
TEST_F(Breakdown, EachRowOfProductsIsItsProductAndItsFiguresStandApart) {
    StartPlay(kRight);
    // A quarter of the largest int, 536870911, is the longest multiple whose row with two
    // doublings, 2147483644, still fits in an int.
    for (const int64_t baseMultiple : {20480, std::numeric_limits<int>::max() / 4}) {
        SCOPED_TRACE(baseMultiple);
        Double(static_cast<int>(baseMultiple), {kRight, kMe});
        scene->OnLayerEvent(LayerEvent::MultipleTapped, 0);
        ASSERT_TRUE(StepUntil([&] { return IsOpen(); }));
        struct Text {
            float left, right;
            std::string text;
            auto operator<=>(const Text&) const = default;
        };
        const auto rowOf = [&](float y) {
            std::vector<Text> row;
            // Find serves as a walk over the labels: the predicate collects and returns false, so
            // that no match ends the search.
            Find<engine::Label>([&](const engine::Label& label) {
                const engine::Rect box = label.WorldBox();
                if (box.y == y) row.push_back({box.x, box.x + label.TextSize().width, label.Text()});
                return false;
            });
            std::ranges::sort(row);
            return row;
        };
        const auto texts = [](const std::vector<Text>& row) {
            std::vector<std::string> texts;
            for (const Text& text : row) texts.push_back(text.text);
            return texts;
        };
        const std::string p = std::to_string(baseMultiple);
        const std::vector<Text> mine = rowOf(FindText("=    " + std::to_string(baseMultiple * 4))->WorldBox().y);
        EXPECT_EQ(texts(mine),
                  (std::vector<std::string>{"我", p, "x 2", "x 2", "=    " + std::to_string(baseMultiple * 4)}));
        const std::vector<Text> first = rowOf(FindText("=    " + std::to_string(baseMultiple * 2))->WorldBox().y);
        EXPECT_EQ(texts(first),
                  (std::vector<std::string>{"农民甲", p, "x 2", "x 1", "=    " + std::to_string(baseMultiple * 2)}));
        for (size_t i = 1; i < mine.size(); ++i) EXPECT_LT(mine[i - 1].right, mine[i].left) << mine[i].text;

        std::vector<Text> headers = rowOf(FindText("玩家倍数")->WorldBox().y);
        ASSERT_EQ(texts(headers), (std::vector<std::string>{"公共倍数", "加倍", "玩家倍数"}));
        EXPECT_LT(headers[1].left, mine[2].right) << "over the landlord's doubling";
        EXPECT_GT(headers[1].right, mine[3].left) << "over the one he answers for";
        PressBack();
    }
}

// The top row is the bottom row upside down: an inner piece is turned by half a turn, and still fills its cell.
TEST_F(Breakdown, ThePapersTopRowIsTurned) {
    StartPlay(kMe);
    scene->OnLayerEvent(LayerEvent::MultipleTapped, 0);
    ASSERT_TRUE(StepUntil([&] { return IsOpen(); }));
    const engine::Node& paper = *FindPicture("pop_paper_buttom_seg.png")->Parent();
    const engine::Rect sheet = paper.WorldBox();
    constexpr float kSlack = 0.01F;
    int turned = 0;
    for (const auto& child : paper.Children()) {
        const auto* piece = dynamic_cast<const engine::Sprite*>(child.Get());
        if (!piece || piece->PictureName() != "pop_paper_buttom_seg.png") continue;
        const engine::Rect cell = piece->WorldBox();
        if (std::abs(cell.Top() - sheet.Top()) > kSlack) continue;
        EXPECT_EQ(piece->Rotation(), 180);
        // remainder gives the signed distance to the nearest multiple of 144, so a cell a hair
        // short of one still counts as near 0; fmod would give almost 144 for it.
        EXPECT_NEAR(std::remainder(cell.x - sheet.x, 144.0F), 0, kSlack) << cell.x;
        EXPECT_GT(cell.x, sheet.x);
        ++turned;
    }
    // Without the count, the checks in the loop would pass with no piece found.
    EXPECT_EQ(turned, 3);
}

TEST_F(Breakdown, ItOpensOnlyDuringAHandAndKeepsItsTapsFromTheTable) {
    TapMultiple();
    EXPECT_FALSE(IsOpen());

    StartPlay(kMe);
    TapMultiple();
    Tap({600, 150});
    EXPECT_TRUE(IsOpen());
    // The tap that closes the panel must end there: the card under it stays down.
    Tap(OnHandCard(2));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(RaisedFaces(), "");

    TapMultiple();
    PressBack();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(MessageBox(kBoxLeaveWhilePlaying));
}

}  // namespace
