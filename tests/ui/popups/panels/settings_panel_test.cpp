/*
 * Exercises the settings panel at the table: its volume sliders, its vibration switch, its timed
 * and requested closing, its paper and its hand-over to the card back chooser. Most tests open it
 * through the scene's layer event and step past the slide, then touch points worked out from the
 * pictures on the stage. Results are read from the settings, the audio player or the settings file
 * as well as from the screen.
 */
#include "game/settings/settings_file.h"
#include "tests/support/table/table_fixture.h"
#include "ui/popups/setting_pop_layer.h"
#include "ui/popups/shop/card_bg_select_pop_layer.h"
#include "ui/table/backdrop/fan_view.h"

namespace {

using engine::Point;

class SettingsPanel : public test::TableFixture {
protected:
    void Open() {
        scene->OnLayerEvent(LayerEvent::SettingsPressed, 0);
        StepSeconds(0.35);
    }
    // Stays true while the panel slides away, so a closing test has to step the stage before it
    // expects false.
    bool IsOpen() const { return FindPicture("setting_background_half.png") != nullptr; }
    Point Thumb() const { return FindPicture("setting_shake_switch_thumb.png")->WorldBox().Center(); }
    // A point on the slider beside that caption.
    Point OnSlider(const char* caption, float percent) const {
        // The first slider's track gives the horizontal range for both, and the caption picks the
        // row. A percentage above 100 gives a point beyond the right end.
        const engine::Rect track = Find<engine::Slider>()->WorldBox();
        return {track.x + track.width * percent / 100, FindPicture(caption)->WorldBox().Center().y};
    }
};

TEST_F(SettingsPanel, TheSlidersSetAndStoreTheVolumes) {
    // Goes the player's way, through the unfolded fan, where the other tests send the event
    // directly.
    Tap(FindPicture("configure_fan_fold_pendant_normal.png"));
    StepSeconds(1);
    Tap(FindByTag(FanView::kSettingsTag));
    StepSeconds(0.35);
    ASSERT_TRUE(IsOpen());
    // Fractions are cut off, not rounded: 37.6 is stored as 37 and played at 0.37. The second drag
    // runs to 130 and is held at 100.
    Slide(OnSlider("setting_music_volume_tip.png", 40), OnSlider("setting_music_volume_tip.png", 37.6F));
    Slide(OnSlider("setting_sound_effect_tip.png", 40), OnSlider("setting_sound_effect_tip.png", 130));

    EXPECT_FLOAT_EQ(engine::AudioPlayer::Shared().MusicVolume(), 0.37F);
    EXPECT_FLOAT_EQ(engine::AudioPlayer::Shared().EffectsVolume(), 1);
    EXPECT_EQ(settings->getSoundValue(), 37);
    EXPECT_EQ(settings->getEffectValue(), 100);
}

TEST_F(SettingsPanel, TheSwitchTakesTapsAndDrags) {
    Open();
    const Point off = Thumb();
    const Point on = off + Point(60, 0);
    const struct {
        const char* what;
        Point from, to, thumb;
    } touches[] = {
        {"tap on the track", on, on, on},
        {"tap on the thumb", on, on, off},
        {"short drag", off, off + Point(20, 0), off},
        {"drag past the end", off, on + Point(40, 0), on},
        {"touch that leaves the track", off, off + Point(0, 50), on},
    };
    for (const auto& touch : touches) {
        touch.from == touch.to ? Tap(touch.from) : Slide(touch.from, touch.to);
        EXPECT_EQ(Thumb(), touch.thumb) << touch.what;
        EXPECT_EQ(settings->getVibrateEnable(), touch.thumb == on) << touch.what;
    }
}

TEST_F(SettingsPanel, AChangedVibrationSurvivesAKilledProcess) {
    Open();
    Tap(Thumb());
    // Read while the panel is still open, so the switch has to write the file at once and not on
    // closing.
    EXPECT_TRUE(LoadSettingsFile().value().vibrateEnable);
}

TEST_F(SettingsPanel, AtTheTableItGoesSixSecondsAfterItWasLastUsed) {
    Open();
    // Each wait stays below six seconds, and the tap after it starts the count again, even the one
    // on the disabled button that opens nothing. After that tap, 5.8 seconds find the panel open
    // and 6.1 find it gone.
    StepSeconds(5);
    Tap(OnSlider("setting_music_volume_tip.png", 80));
    StepSeconds(5);
    Tap(FindPicture("setting_card_exchange_tip_disabled.png"));
    EXPECT_EQ(Find<CardBGSelectPopLayer>(), nullptr);
    StepSeconds(5.8);
    EXPECT_TRUE(IsOpen());
    StepSeconds(0.3);
    EXPECT_FALSE(IsOpen());
}

TEST_F(SettingsPanel, ItSlidesAwayOnATapOutsideTheBackKeyOrASecondRequest) {
    const std::function<void()> ways[] = {[&] { Tap(Point(100, 300)); }, [&] { PressBack(); },
                                          [&] { scene->OnSettingClickEvent(); }};
    for (const auto& close : ways) {
        Open();
        close();
        // Still there right after the request: it must slide off, not vanish.
        EXPECT_TRUE(IsOpen());
        StepSeconds(0.35);
        EXPECT_FALSE(IsOpen());
    }
}

// Unlike the breakdown's paper, this one shows its top row's inner pieces mirrored, not turned.
TEST_F(SettingsPanel, ThePapersTopRowIsMirrored) {
    Open();
    int pieces = 0;
    for (const auto& child : FindPicture("pop_paper_buttom_seg.png")->Parent()->Children()) {
        const auto* piece = dynamic_cast<const engine::Sprite*>(child.Get());
        if (!piece || piece->PictureName() != "pop_paper_buttom_seg.png") continue;
        EXPECT_EQ(piece->Rotation(), 0) << piece->WorldBox().y;
        ++pieces;
    }
    // Without this count the loop would also pass if it found no such piece.
    EXPECT_EQ(pieces, 4) << "two inner columns, at the top and at the bottom";
}

// Its sheets are decoded on another thread. A touch and the back key that come before they are in, and before it
// shows, are its own.
TEST_F(SettingsPanel, BeforeItShowsItTakesTouchesAndTheBackKey) {
    StartPlay(kMe);
    scene->OnLayerEvent(LayerEvent::SettingsPressed, 0);
    // No frame has been stepped since the request. A touch that got through to the table would
    // raise the first hand card.
    TouchDown(OnHandCard(0));
    TouchUp(OnHandCard(0));
    EXPECT_EQ(RaisedFaces(), "");
    // Back withdraws the opening, so the panel must not turn up once its sheets are in.
    PressBack();
    StepSeconds(1);
    ASSERT_FALSE(IsOpen());

    scene->OnLayerEvent(LayerEvent::SettingsPressed, 0);
    // The key has to be taken by the pending panel; otherwise the table would ask about leaving
    // the game.
    EXPECT_TRUE(PressBack());
    StepSeconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(MessageBox(kBoxLeaveWhilePlaying));
}

TEST_F(SettingsPanel, InTheLobbyItStaysAndHandsOverToTheCardBackChooser) {
    Find<SettingPopLayer>()->SetInTable(false);
    Open();
    // Well past the six seconds that close it at the table.
    StepSeconds(10);
    Tap(FindPicture("setting_card_exchange_tip.png"));
    StepSeconds(0.45);
    EXPECT_FALSE(IsOpen());
    ASSERT_NE(Find<CardBGSelectPopLayer>(), nullptr);
    EXPECT_NEAR(Find<CardBGSelectPopLayer>()->X(), 0, 0.01);
}

}  // namespace
