/*
 * Checks where nodes are placed, when their hooks run, and how scenes replace one another. Watched
 * wraps a node or scene type and logs its entering, settling, leaving and death. The tests act,
 * step frames and compare with TakeEvents, which empties the log, so a list holds what has
 * happened since the last look.
 */
#include "tests/platform/engine/engine_fixture.h"

namespace engine {
namespace {

using NodeTest = EngineTest;

template <class Base>
struct Watched : Base {
    Watched(Events& log, const std::string& name) : events(log) { this->SetName(name); }
    ~Watched() override { events.push_back(this->Name() + " dies"); }
    void OnEnter() override {
        events.push_back(this->Name() + " enters");
        if (onEnter) onEnter();
    }
    void OnTransitionFinished() override { events.push_back(this->Name() + " settles"); }
    void OnExit() override {
        events.push_back(this->Name() + " exits");
        if (onExit) onExit();
    }

    // This is the fixture's log. EngineTest declares it before the stage, so it is destroyed after
    // it and can still take the last deaths.
    Events& events;
    std::function<void()> onEnter;
    std::function<void()> onExit;
};

TEST_F(NodeTest, ChildrenArePlacedFromTheParentsCornerAndTurnClockwise) {
    auto* parent = m_scene->AddNew<Sprite>("red.png");
    parent->SetPosition({100, 100});
    // A sprite hangs by its middle: 40 x 40 at (100, 100) has its corner at (80, 80).
    EXPECT_EQ(parent->ToWorld({0, 0}), Point(80, 80));
    parent->SetRotation(90);
    parent->SetScale(2);
    // The point lies 20 above the middle (20, 20). Scaled by 2 that is 40 up, which a clockwise
    // quarter turn makes 40 to the right: (140, 100).
    EXPECT_TRUE(IsNear(parent->ToWorld({20, 40}), {140, 100}));
    EXPECT_TRUE(IsNear(parent->ToLocal({140, 100}), {20, 40}));
    EXPECT_TRUE(IsNear(parent->BoundingBox().Origin(), {60, 60}));

    auto* layer = m_scene->AddNew<Layer>();
    layer->PlaceAt({5, 5}, kTopLeft);
    // A layer has its corner at the given point, even with kTopLeft.
    EXPECT_EQ(layer->ToWorld({0, 0}), Point(5, 5));
    EXPECT_EQ(Make<Sprite>()->GetSize(), Size());
}

TEST_F(NodeTest, AChildAddedOnStageEntersAtOnceAndOutlivesItsRemovalByAFrame) {
    auto* parent = Make<Watched<Node>>(m_events, "parent");
    parent->AddNew<Watched<Node>>(m_events, "child");
    m_scene->AddChild(parent);
    EXPECT_EQ(TakeEvents(), (Events{"child enters", "parent enters", "child settles", "parent settles"}));
    m_stage.StepFrames();
    parent->RemoveFromParent();
    EXPECT_EQ(TakeEvents(), (Events{"parent exits", "child exits"}));
    m_stage.StepFrames();
    // The destructor of Watched logs before its base lets go of the children, so the parent comes
    // first.
    EXPECT_EQ(TakeEvents(), (Events{"parent dies", "child dies"}));
}

TEST_F(NodeTest, HooksMayAddAndRemoveNodesDuringAFanOut) {
    auto* parent = Make<Node>();
    auto* first = parent->AddNew<Watched<Node>>(m_events, "first");
    auto* second = parent->AddNew<Watched<Node>>(m_events, "second");
    first->onEnter = [&] {
        // The second child is gone before its turn, so it neither enters nor exits. The late one
        // enters and settles on being added, ahead of the first one's settling.
        second->RemoveFromParent();
        parent->AddNew<Watched<Node>>(m_events, "late");
    };
    first->onExit = [&] { parent->RemoveAllChildren(); };
    m_scene->AddChild(parent);
    EXPECT_EQ(TakeEvents(), (Events{"first enters", "late enters", "late settles", "first settles"}));
    first->RemoveFromParent();
    EXPECT_EQ(TakeEvents(), (Events{"first exits", "late exits"}));
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(NodeTest, RemovalCancelsTimersAndActionsOnlyWithCleanUp) {
    for (const CleanUp cleanUp : {CleanUp::Yes, CleanUp::No}) {
        // The reference keeps the parent alive off stage, where it would otherwise die within a
        // frame or so.
        const Ref<Node> parent = m_scene->AddNew<Node>();
        auto* child = parent->AddNew<Node>();
        child->Run(Sequence(Delay(0.1F), Call(Note("action"))));
        child->ScheduleOnce("timer", 0.2F, Note("timer"));
        parent->RemoveFromParent(cleanUp);
        m_stage.StepSeconds(1);
        EXPECT_EQ(m_events, Events{});
        m_scene->AddChild(parent);
        m_stage.StepSeconds(1);
        // Without clean-up both are merely held: the second off stage did not count, and they run
        // once the parent is back.
        EXPECT_EQ(TakeEvents(), (cleanUp == CleanUp::Yes ? Events{} : Events{"action", "timer"}));
    }
}

TEST_F(NodeTest, AReplaceWaitsForTheNextFrameAndTheLastOneWins) {
    Scene* old = m_stage.Show(Make<Watched<Scene>>(m_events, "old"));
    TakeEvents();
    Director::Shared().ReplaceScene(Make<Watched<Scene>>(m_events, "skipped"));
    Director::Shared().ReplaceScene(Make<Watched<Scene>>(m_events, "new"));
    EXPECT_EQ(m_stage.RunningScene(), old);
    m_stage.StepFrames();
    // The skipped scene dies without having entered.
    EXPECT_EQ(TakeEvents(), (Events{"old exits", "new enters", "new settles", "old dies", "skipped dies"}));
}

TEST_F(NodeTest, DuringASlideBothScenesAreOnStageBehindAnUntaggedWrapper) {
    Scene* old = m_stage.Show(Make<Watched<Scene>>(m_events, "old"));
    old->AddNew<ColorLayer>(kRed, kOpaque);
    auto* next = Make<Watched<Scene>>(m_events, "new");
    // With a tag on the new scene, reading kNoTag below shows that the running scene is the
    // wrapper.
    next->SetTag(7);
    next->AddNew<ColorLayer>(kBlue, kOpaque);
    next->AddNew<Menu>()->AddNew<Button>(ButtonPictures{"green.png"}, Note("tap"))->SetPosition({100, 100});
    TakeEvents();

    Director::Shared().SlideToScene(next, SlideFrom::Right, 0.2F);
    m_stage.StepFrames(7);
    EXPECT_EQ(m_stage.RunningScene()->Tag(), kNoTag);
    EXPECT_EQ(m_stage.PixelAt({511, 300}), kRed);
    EXPECT_EQ(m_stage.PixelAt({512, 300}), kBlue);
    // Halfway, the new scene starts at x = 512, so its button at 100 is seen at 612. It does not
    // react until the scene has settled.
    m_stage.Tap(Point(612, 100));
    EXPECT_EQ(TakeEvents(), Events{"new enters"});

    m_stage.StepFrames(5);
    m_stage.Tap(Point(100, 100));
    EXPECT_EQ(TakeEvents(), (Events{"old exits", "new settles", "old dies", "tap"}));
    EXPECT_EQ(m_stage.RunningScene(), next);
}

TEST_F(NodeTest, AReplaceDuringASlideFinishesTheSlideFirst) {
    Director::Shared().SlideToScene(Make<Watched<Scene>>(m_events, "slid"), SlideFrom::Left, 1);
    m_stage.StepFrames(2);
    Scene* last = m_stage.Show();
    // The slid scene settles before it exits, so its hooks come in their usual order although the
    // slide was cut short.
    EXPECT_EQ(TakeEvents(), (Events{"slid enters", "slid settles", "slid exits", "slid dies"}));
    EXPECT_EQ(m_stage.RunningScene(), last);
}

TEST_F(NodeTest, NoTimePassesWhileTheLoopIsStoppedAndAStillStageMaySleep) {
    Director& director = Director::Shared();
    m_scene->ScheduleOnce("timer", 2, Note("timer"));
    director.StopLoop();
    m_stage.StepSeconds(3);
    director.StartLoop();
    EXPECT_EQ(m_events, Events{});
    // The timer still has its whole two seconds to go, which is how long the stage may sleep. A
    // running action, as below, leaves no idle time.
    EXPECT_DOUBLE_EQ(director.IdleSeconds(), 2);
    m_scene->Run(Delay(1));
    EXPECT_EQ(director.IdleSeconds(), 0);
}

}  // namespace
}  // namespace engine
