/*
 * Drives the chat at the table by taps, typed keys, stepped time and received messages, then
 * checks the panel, the bubbles, the records and the requests sent. Sent() hands over what has
 * gone out since it was last called, so a test calls it once beforehand to drop earlier traffic.
 */
#include "tests/ui/table/chat/chat_fixture.h"
#include "ui/table/backdrop/fan_view.h"
#include "ui/table/chat/scroll_page_layer.h"

namespace {

TEST_F(Chat, APhraseIsSpokenSentShownAndRecorded) {
    Deal();
    Tap(FindPicture("configure_fan_fold_pendant_normal.png"));
    StepSeconds(1);
    Tap(FindByTag(FanView::kChatTag));
    Sent();
    ScrollUp(200);
    // Drops the sounds made so far, so that only the phrase's voice is left to compare.
    ForgetSounds();
    Tap(FindText("快点啊,等到花儿都谢了"));

    EXPECT_FALSE(Layer().IsOpen());
    EXPECT_EQ(Sent(), Request(1005, "快点啊,等到花儿都谢了"));
    EXPECT_EQ(SoundsPlayed(), test::Lines{"1005.ogg"});
    EXPECT_NE(FindText("快点啊,等到花儿"), nullptr);
    EXPECT_EQ(settings->getChatRecordNick(0), "player2:");
}

TEST_F(Chat, ATypedLineWithFacesGoesOutWithoutAVoice) {
    Open();
    TapSend();
    ASSERT_TRUE(Layer().IsOpen()) << "an empty line is not sent";

    TapInput();
    // The backspace removes the x again.
    Type("好牌x\b");
    TapTab(kFaces);
    EXPECT_EQ(engine::TextField::Focused(), nullptr);
    EXPECT_EQ(FindPicture("chat_face_7.png"), nullptr) << "the first tap only closes the keyboard";
    TapTab(kFaces);
    TapFace(7);
    // The last faces lie far down the page, and repeated drags bring them into reach.
    for (int drags = 0; drags < 5; ++drags) ScrollUp(230);
    TapFace(104);
    Tap(engine::Point(700, 140));  // Beside the last face.
    EXPECT_EQ(Input(), "好牌/bz/ytj");

    TapSend();
    EXPECT_FALSE(Layer().IsOpen());
    // A typed line carries sound 0, where the phrase above carried 1005.
    EXPECT_EQ(Sent(), Request(0, "好牌/bz/ytj"));
    EXPECT_NE(FindPicture("chat_face_104.png"), nullptr);
}

TEST_F(Chat, TheInputLineIsLimitedAndShowsItsEnd) {
    Open();
    TapInput();
    Type(std::string(60, 'a') + "\n");
    TapTab(kFaces);
    // A code goes in whole or not at all: after 60 characters /kuk would make 64 and is refused,
    // while /wx makes 63 and fits. Typing may still add the b as the 64th, but not the c.
    TapFace(16);  // "/kuk"
    TapFace(0);
    EXPECT_EQ(Input(), std::string(60, 'a') + "/wx");

    TapInput();
    Type("bc");
    EXPECT_EQ(Input(), std::string(60, 'a') + "/wxb");
    EXPECT_FLOAT_EQ(engine::TextField::Focused()->BoundingBox().Right(), 420);
    // Four characters remain, which fit again, so the field returns to its left edge.
    Type(std::string(60, '\b'));
    EXPECT_EQ(engine::TextField::Focused()->X(), 0);
}

TEST_F(Chat, ThePanelClosesSixSecondsAfterItWasLastUsed) {
    Open();
    StepSeconds(5);
    // Using a tab restarts the six seconds, so the panel is still open ten seconds after it was
    // opened.
    TapTab(kRecords);
    StepSeconds(5);
    ASSERT_TRUE(Layer().IsOpen());
    TapInput();
    // The time does not run while the input has the keyboard. It starts anew when the line break
    // ends the typing.
    StepSeconds(20);
    Type("\n");
    StepSeconds(5.8);
    EXPECT_TRUE(Layer().IsOpen());
    StepSeconds(0.3);
    EXPECT_FALSE(Layer().IsOpen());
    // The layer outlives the closed panel, but must no longer receive touches.
    EXPECT_FALSE(engine::TouchDispatcher::Shared().Has(&Layer()));
}

TEST_F(Chat, ATapOutsideTheBackKeyOrALeavingPlayerClosesThePanelButADragDoesNot) {
    Deal();
    Open();
    // Begins on the panel and ends outside, which must not count as a tap there.
    Slide({700, 200}, kOutside);
    ASSERT_TRUE(Layer().IsOpen());
    Tap(kOutside);
    EXPECT_FALSE(Layer().IsOpen());

    Open();
    EXPECT_TRUE(PressBack());
    EXPECT_FALSE(Layer().IsOpen());

    Open();
    TapInput();
    PlayerLeaves(kTop);
    EXPECT_FALSE(Layer().IsOpen());
    EXPECT_EQ(engine::TextField::Focused(), nullptr);
}

TEST_F(Chat, OtherSeatsLinesAreShownAndListedNewestFirst) {
    // Neither his own line coming back nor a line from an unknown player is recorded.
    Says(kMe, "echo");
    Hear(99, "stranger");
    EXPECT_EQ(settings->getChatRecordCount(), 0);

    Says(kRight, "first");
    Says(kRight, "second");
    // A seat has one bubble, so the second line replaces the first there, though both are
    // recorded.
    EXPECT_EQ(FindText("first"), nullptr);
    ASSERT_NE(Bubble(kRight), nullptr);
    EXPECT_TRUE(Bubble(kRight)->WorldBox().Contains(FindText("second")->WorldBox().Center()));

    // Lets the bubble go, so that the texts found below are those in the records.
    StepSeconds(4);
    Open();
    TapTab(kRecords);
    EXPECT_NE(FindText("player3:"), nullptr);
    EXPECT_GT(FindText("second")->WorldBox().y, FindText("first")->WorldBox().y);
    Tap(FindText("first"));
    EXPECT_TRUE(Layer().IsOpen());
    EXPECT_EQ(Sent(), test::Lines{});
}

TEST_F(Chat, ALongBubbleStepsThroughItsLinesBeforeItGoes) {
    // A bubble line holds 14 of these letters, which makes five lines here and two for the other
    // seat.
    Says(kLeft, std::string(5 * 14, 'x'));
    Says(kTop, std::string(2 * 14, 'y'));
    const engine::Node* line = FindText("xxx");
    const float startY = line->WorldBox().y;

    StepSeconds(3.7);
    EXPECT_NE(Bubble(kTop), nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(Bubble(kTop), nullptr);
    StepSeconds(4.5);
    // Two lines show at once, so five lines need 5 - 2 = 3 steps of 41 points.
    EXPECT_NEAR(line->WorldBox().y - startY, 3 * 41, 0.01);
    EXPECT_EQ(line->Opacity(), engine::kOpaque);
    StepSeconds(2.1);
    EXPECT_EQ(Bubble(kLeft), nullptr);
}

TEST_F(Chat, TheScrollBarFollowsADragAndThenHides) {
    Open();
    const auto* page = Find<ScrollPageLayer>();
    const engine::Node* bar = Find<engine::Progress>([&](engine::Node& node) { return node.Parent() == page; });
    const float top = bar->Y();
    TouchDown({480, 200});
    TouchMove({480, 265});
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_NEAR(top - bar->Y(), 28.8, 0.01);
    TouchMove({480, 900});
    // Far past the end the bar stops at the bottom of the page instead of following the finger.
    EXPECT_EQ(bar->Y(), bar->Height() / 2);
    TouchUp({480, 900});
    EXPECT_FALSE(bar->IsVisible());
}

}  // namespace
