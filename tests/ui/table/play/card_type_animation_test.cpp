/*
 * Checks the animations that rare hands set off: the picture each one shows, how long it runs,
 * what it leaves behind and what may end it early. Every test begins in a running hand, which the
 * fixture's constructor starts, and hands in plays through Plays(). The sheets load on another
 * thread, so a test first waits in Starts() for the picture and only then steps the game time. The
 * running times are therefore counted from the picture's first showing and not from the play.
 */
#include "tests/support/game/card_text.h"
#include "tests/support/table/table_fixture.h"
#include "ui/table/animations/game_animation_layer.h"

namespace {

constexpr const char* kPlane = "333444 5566";

class CardTypeAnimation : public test::TableFixture {
protected:
    CardTypeAnimation() { StartPlay(kRight); }

    bool IsRunning() const { return Find<GameAnimationLayer>()->ChildCount() > 0; }
    // Its sheets are decoded on another thread; no game time passes meanwhile.
    bool Starts(const char* picture) {
        return WaitUntil([&] { return FindPicture(picture) != nullptr; });
    }
};

TEST_F(CardTypeAnimation, EachRarePlayHasItsOwnAndCleansUp) {
    struct Case {
        const char* faces;
        const char* picture;
        const char* sheet;
        double seconds;
        int vibrations;
    };
    const Case cases[] = {
        {"34567", "game_animation_junko_tip.png", "junkoCombAnimation.plist", 1.2, 0},
        {"334455", "game_animation_comb_tip.png", "junkoCombAnimation.plist", 1.15, 0},
        {kPlane, "game_animation_plane.png", "planeAnimation.plist", 2, 0},
        {"9999", "game_animation_common_bomb.png", "bombAnimation.plist", 1.4, 1},
        {"wwWW", "game_animation_king_bomb.png", "bombAnimationExt.plist", 1.6, 1},
    };
    settings->setVibrateEnable(true);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.faces);
        // Also sets the count of vibrations back. Otherwise the second bomb would find 2 instead
        // of its 1.
        ForgetSounds();
        Plays(kRight, each.faces);
        ASSERT_TRUE(Starts(each.picture));
        EXPECT_EQ(VibrationCount(), each.vibrations);
        // Looks a tenth of a second before and after the end: for 34567, still running at 1.1
        // seconds and gone at 1.3.
        StepSeconds(each.seconds - 0.1);
        EXPECT_TRUE(IsRunning());
        StepSeconds(0.2);
        EXPECT_FALSE(IsRunning());
        // The sheet has to go with its animation. The first two rows share one, so the second also
        // proves that a sheet let go can be loaded again.
        EXPECT_FALSE(engine::Pictures::Shared().IsSheetLoaded(each.sheet));
    }
}

// A scene that comes in forgets the frames that nothing shows, while the table plays on through its way out.
TEST_F(CardTypeAnimation, ABombKeepsItsBlastThroughAScenesComingIn) {
    const struct {
        const char* faces;
        const char* picture;
        const char* blast;
    } cases[] = {
        {"9999", "game_animation_common_bomb.png", "game_animation_common_bomb_particle_frame_5.png"},
        {"wwWW", "game_animation_king_bomb.png", "game_animation_king_bomb_particle_frame_5.png"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.faces);
        Plays(kRight, each.faces);
        ASSERT_TRUE(Starts(each.picture));
        // Called while the first picture shows and the blast does not yet, so the blast's frames
        // survive only if the animation itself holds on to them.
        engine::Pictures::Shared().DropUnusedFrames();
        EXPECT_TRUE(StepUntil([&] { return FindPicture(each.blast) != nullptr; }, 1.5));
        StepSeconds(1.5);
        EXPECT_FALSE(IsRunning());
    }
}

TEST_F(CardTypeAnimation, OnlyAnotherAnimationOrALeavingPlayerCutsOneShort) {
    Plays(kRight, kPlane);
    ASSERT_TRUE(Starts("game_animation_plane.png"));
    Plays(kTop, "777888");
    // No faces means a pass, which must leave the plane running just as the play before it does.
    Plays(kLeft);
    STRUCT_CARD_HAND unknown = test::Hand("3");
    // A hand type that the layer does not know must neither start anything nor stop the plane.
    unknown.type = static_cast<ENM_HAND_TYPE>(-7);
    Find<GameAnimationLayer>()->OnPlayerGiveCard(kLeft, ENM_GIVECARD_ACT::Play, &unknown, nullptr);
    TapCards("3");
    EXPECT_EQ(RaisedFaces(), "3");
    EXPECT_TRUE(FindPicture("game_animation_plane.png"));

    Plays(kTop, "9999");
    // The plane goes as soon as the bomb is played, before the bomb's own picture has been waited
    // for.
    EXPECT_FALSE(FindPicture("game_animation_plane.png"));
    ASSERT_TRUE(Starts("game_animation_common_bomb.png"));
    PlayerLeaves(kLeft);
    EXPECT_FALSE(IsRunning());

    const auto* layer = Find<GameAnimationLayer>();
    Plays(kTop, "9999");
    // The bomb's sheet was let go with its last run, so the layer is waiting for it again. If the
    // leaver did not end this wait, the bomb would start on a table already cleared.
    ASSERT_TRUE(layer->IsScheduled(engine::Pictures::kLoadTimer));
    PlayerLeaves(kLeft);
    EXPECT_FALSE(layer->IsScheduled(engine::Pictures::kLoadTimer)) << "a leaver also ends the wait for the pictures";
}

}  // namespace
