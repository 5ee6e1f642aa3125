/*
 * Runs actions on a sprite in a live scene and checks position, rotation, opacity and event order
 * after simulated time has passed. Call(Note(...)) puts callbacks into the fixture's event list,
 * which TakeEvents empties between checks. Time comes either from one Tick of a chosen length or
 * from the stage's steps of a sixtieth of a second.
 */
#include "tests/platform/engine/engine_fixture.h"

namespace engine {
namespace {

class ActionTest : public EngineTest {
protected:
    // Initialised after the base constructor, which writes red.png.
    Sprite* m_node = m_scene->AddNew<Sprite>("red.png");
};

TEST_F(ActionTest, ASequenceHandsWhatIsLeftOfAFrameToItsNextStep) {
    m_node->Run(Sequence(MoveTo(1, {100, 0}), Call(Note("turn")), Spawn(MoveBy(1, {0, 100}), RotateBy(2, 90)),
                         Place({7, 7}), Call(Note("end"))));
    // The move uses 1 of the 1.5 seconds; the other 0.5 goes to the Spawn, whose one-second MoveBy
    // gets halfway, to y 50.
    Director::Shared().Tick(1.5);
    EXPECT_EQ(m_node->GetPosition(), Point(100, 50));
    EXPECT_EQ(TakeEvents(), Events{"turn"});
    Director::Shared().Tick(1);
    EXPECT_EQ(m_node->GetPosition(), Point(100, 100));
    // The Spawn is 1.5 seconds into its two-second turn: 90 * 0.75 = 67.5.
    EXPECT_FLOAT_EQ(m_node->Rotation(), 67.5F);
    Director::Shared().Tick(0.5);
    EXPECT_EQ(m_node->GetPosition(), Point(7, 7));
    EXPECT_EQ(TakeEvents(), Events{"end"});
    EXPECT_FALSE(m_node->HasActions());
}

TEST_F(ActionTest, AnActionAndItsReverseComeBackToTheStart) {
    const Action there =
        Sequence(MoveBy(0.5F, {30, 10}), Spawn(ScaleBy(0.5F, 0.5F), RotateBy(0.5F, 45), FadeOut(0.5F)));
    // One round takes a second there and a second back, so the first check falls on the far end
    // and both rounds are over after four seconds.
    m_node->Run(Repeat(Sequence(there, Reverse(there), Call(Note("round"))), 2));
    m_stage.StepSeconds(1);
    EXPECT_EQ(m_node->ScaleX(), 0.5F);
    EXPECT_EQ(m_node->Opacity(), 0);
    m_stage.StepSeconds(5);
    EXPECT_EQ(m_events.size(), 2U);
    EXPECT_EQ(m_node->GetPosition(), Point());
    EXPECT_EQ(m_node->ScaleX(), 1);
    EXPECT_EQ(m_node->Rotation(), 0);
    EXPECT_EQ(m_node->Opacity(), kOpaque);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNode) {
    m_stage.StepFrames();
    // RemoveSelf comes first, so the rest of its sequence, its sibling in the Spawn and the node's
    // other action must all stay silent.
    m_node->Run(Spawn(Sequence(RemoveSelf(), Call(Note("after"))), Call(Note("beside"))));
    m_node->Run(Call(Note("other action")));
    m_stage.StepFrames(2);
    EXPECT_EQ(m_events, Events{});
    EXPECT_EQ(m_scene->ChildCount(), 0);
}

TEST_F(ActionTest, StoppingByTagLeavesTheOthersRunning) {
    m_node->Run(RepeatForever(MoveBy(1, {60, 0})), 5);
    m_node->Run(RotateTo(3, 180));
    m_stage.StepSeconds(1.5);
    m_node->StopAction(5);
    m_stage.StepSeconds(2);
    // 1.5 seconds at 60 a second make 90; the untagged rotation goes on to its end.
    EXPECT_TRUE(IsNear(m_node->GetPosition(), {90, 0}));
    EXPECT_EQ(m_node->Rotation(), 180);
}

TEST_F(ActionTest, AnEndlessActionThatTakesNoTimeDoesNotHangTheFrame) {
    m_node->Run(RepeatForever(Call(Note("spin"))));
    m_node->Run(RepeatForever(Animate({}, 0.1F)));
    m_stage.StepFrames();
    // How often it spins within one frame is left open; what counts is that the step returns.
    EXPECT_FALSE(m_events.empty());
}

TEST_F(ActionTest, AFadeInAndAnAnimationTakeHoldBeforeTheFirstFrame) {
    Pictures& pictures = Pictures::Shared();
    m_node->Run(Spawn(FadeIn(1), Animate({pictures.Find("green.png"), nullptr, pictures.Find("blue.png")}, 0.1F)));
    EXPECT_EQ(m_node->Opacity(), 0);
    EXPECT_EQ(m_node->PictureName(), "green.png");
    m_stage.StepFrames(5);
    // Five frames are about 0.083 seconds, still within the first picture's 0.1. After 30 frames
    // the fade is halfway, near 128.
    EXPECT_EQ(m_node->PictureName(), "green.png");
    m_stage.StepFrames(25);
    EXPECT_EQ(m_node->PictureName(), "blue.png");
    EXPECT_NEAR(m_node->Opacity(), 128, 1);
}

TEST_F(ActionTest, AnArmatureLoadsLaterAndReportsTheStartAndEndOfItsMovement) {
    m_resources.Write("figure.json", R"({"name": "figure", "sheets": ["flag.plist"],
        "bones": [{"name": "body", "picture": "left"}, {"name": "hat", "picture": "right", "parent": "body"}],
        "movements": [{"name": "hop", "seconds": 1,
                       "keys": {"body": [{"time": 0, "scale": 2}, {"time": 1, "position": [0, 100]}]}}]})");
    ArmatureLibrary::Shared().LoadAsync("figure.json", Note("loaded"));
    EXPECT_EQ(Armature::FromLibrary("figure"), nullptr);
    m_stage.StepFrames();
    auto* figure = Armature::FromLibrary("figure");
    ASSERT_NE(figure, nullptr);
    figure->Play(0);
    // Set after Play, yet it still hears the start, which is reported by a later step.
    figure->SetMovementHandler([&](MovementEvent event, const std::string& name) {
        m_events.push_back(name + (event == MovementEvent::Start ? " starts" : " ends"));
    });
    m_scene->AddChild(figure);

    ArmatureLibrary::Shared().LoadAsync("figure.json", Note("cleared"));
    // Drops the load still pending, so "cleared" never appears, while the figure already made
    // plays on.
    ArmatureLibrary::Shared().Clear();
    m_stage.StepSeconds(0.5);
    EXPECT_EQ(TakeEvents(), (Events{"loaded", "hop starts"}));
    // Halfway, the body is at (0, 50) and still has scale 2 from its first key. Its 20-pixel
    // picture covers 40, so its lower left corner is (-20, 30), where the hat is centred.
    EXPECT_TRUE(IsNear(figure->FindByName("hat")->WorldBox().Center(), {-20, 30}));
    m_stage.StepSeconds(0.5);
    EXPECT_EQ(TakeEvents(), Events{"hop ends"});
}

}  // namespace
}  // namespace engine
