/*
 * Checks who hears a touch or the back key, in which order, and what may change while it is being
 * handed round. A Listener logs what it hears, runs its reaction and then answers with takes, so a
 * test sets up those two and compares the log.
 */
#include <memory>

#include "tests/platform/engine/engine_fixture.h"

namespace engine {
namespace {

struct Listener : TouchReceiver, KeyListener {
    Listener(Events& log, std::string ownName) : events(log), name(std::move(ownName)) {}

    bool OnTouchBegan(const Touch&) override { return Hear(""); }
    void OnTouchEnded(const Touch&) override { events.push_back(name + " up"); }
    void OnTouchCancelled(const Touch&) override { events.push_back(name + " cancelled"); }
    bool OnBackKey() override { return Hear(" back"); }
    bool Hear(const std::string& what) {
        // Logged before the reaction runs, so what the reaction causes comes later in the log.
        events.push_back(name + what);
        if (reaction) reaction();
        return takes;
    }

    Events& events;
    std::string name;
    bool takes = true;
    std::function<void()> reaction;
};

class InputTest : public EngineTest {
protected:
    TouchDispatcher& m_touches = TouchDispatcher::Shared();
    Listener m_a{m_events, "a"};
    Listener m_b{m_events, "b"};
    Listener m_c{m_events, "c"};
};

TEST_F(InputTest, LowerPrioritiesHearFirstAndAmongEqualsTheLaterRegistered) {
    m_touches.Add(&m_a, -5, Swallow::No);
    m_touches.Add(&m_b, 0, Swallow::No);
    m_touches.Add(&m_c, -5, Swallow::No);
    m_stage.Tap(Point());
    EXPECT_EQ(m_events, (Events{"c", "a", "b", "c up", "a up", "b up"}));
}

TEST_F(InputTest, OnlyAClaimedTouchIsSwallowedAndFollowed) {
    m_a.takes = false;
    m_touches.Add(&m_a, 1, Swallow::Yes);
    m_touches.Add(&m_b, 2, Swallow::Yes);
    m_touches.Add(&m_c, 3, Swallow::Yes);
    m_stage.TouchDown({});
    // Cancelling ends the touch for b, which had claimed it, so the touch up that follows reaches
    // nobody. The refusal of a let the touch through to b despite Swallow::Yes, and c heard
    // nothing.
    m_touches.Cancel();
    m_stage.TouchUp({});
    EXPECT_EQ(m_events, (Events{"a", "b", "b cancelled"}));
}

TEST_F(InputTest, ReceiversMayComeAndGoAndDieDuringADispatch) {
    auto doomed = std::make_unique<Listener>(m_events, "doomed");
    m_touches.Add(&m_a, 1, Swallow::No);
    m_touches.Add(doomed.get(), 2, Swallow::Yes);
    m_touches.Add(&m_b, 4, Swallow::No);
    m_a.reaction = [&] {
        // Destroying a receiver is enough to end its registration. The dispatch goes on past it to
        // b, while c, added midway, waits for the next touch and then swallows it before b.
        doomed.reset();
        m_touches.Add(&m_c, 3, Swallow::Yes);
        m_touches.Remove(&m_a);
    };
    m_stage.Tap(Point());
    EXPECT_EQ(TakeEvents(), (Events{"a", "b", "b up"}));
    m_stage.Tap(Point());
    EXPECT_EQ(TakeEvents(), (Events{"c", "c up"}));
}

TEST_F(InputTest, AKeyGoesToTheNewestListenerFirstUntilOneHandlesIt) {
    auto doomed = std::make_unique<Listener>(m_events, "doomed");
    for (Listener* listener : {&m_a, &m_b, doomed.get(), &m_c}) KeyDispatcher::Shared().Add(listener);
    m_c.takes = false;
    // The destroyed listener is the very one whose turn comes next.
    m_c.reaction = [&] { doomed.reset(); };
    EXPECT_TRUE(m_stage.PressBack());
    EXPECT_FALSE(m_stage.PressMenu());
    EXPECT_EQ(m_events, (Events{"c back", "b back"}));
}

TEST_F(InputTest, ALayerListensOnlyOnStageAndAfterItsChildren) {
    const Ref<Layer> layer = Make<Layer>();
    layer->TakeTouches(-256, Swallow::Yes);
    layer->AddNew<Menu>(-256)->AddNew<Button>(ButtonPictures{"red.png"}, Note("button"))->SetPosition({50, 50});
    m_touches.Add(&m_a, 0, Swallow::No);
    m_stage.Tap(Point(50, 50));
    EXPECT_EQ(TakeEvents(), (Events{"a", "a up"}));

    m_scene->AddChild(layer);
    m_stage.Tap(Point(50, 50));
    // This tap misses the button, and the layer swallows it before a can hear it.
    m_stage.Tap(Point(500, 500));
    EXPECT_EQ(TakeEvents(), Events{"button"});

    layer->RemoveFromParent();
    m_stage.Tap(Point(50, 50));
    EXPECT_EQ(TakeEvents(), (Events{"a", "a up"}));
}

}  // namespace
}  // namespace engine
