/*
 * Places nodes on the stage and reads back the pixels that they produce. Stage coordinates start
 * at the bottom left with y upwards, while image rows and PixelRect count from the top, so
 * expected values are often converted with the stage's height of 640. The later tests drive a
 * Canvas of their own: Update redraws what changed since its last call and returns that rectangle,
 * empty when nothing did. They check that a partial redraw is no larger than needed and ends in
 * the same picture as a full one.
 */
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/engine/drawing/canvas.h"
#include "tests/platform/engine/engine_fixture.h"

namespace engine {
namespace {

class DrawingTest : public EngineTest {
protected:
    // The position is that of the picture's centre, measured from the parent's lower left corner,
    // or in the scene when no parent is given.
    Sprite* Put(const std::string& picture, Point position, Node* parent = nullptr) {
        auto* sprite = (parent ? parent : m_scene)->AddNew<Sprite>(picture);
        sprite->SetPosition(position);
        return sprite;
    }
};

TEST_F(DrawingTest, NodesAreDrawnByZAndThenInOrderOfAdding) {
    auto* red = Put("red.png", {100, 100});
    auto* green = Put("green.png", {100, 100});
    // (20, 20) is the middle of the green picture, so blue lies exactly behind its parent and must
    // never show, not even when green is hidden.
    Put("blue.png", {20, 20}, green)->SetZ(-1);
    EXPECT_EQ(m_stage.PixelAt({100, 100}), kGreen);
    red->SetZ(1);
    EXPECT_EQ(m_stage.PixelAt({100, 100}), kRed);
    // With equal z again, the order of adding decides, not the order of the SetZ calls.
    red->SetZ(0);
    EXPECT_EQ(m_stage.PixelAt({100, 100}), kGreen);
    green->SetVisible(false);
    EXPECT_EQ(m_stage.PixelAt({100, 100}), kRed);
    // A 40-pixel picture centred on 100 covers 80 to 119, so 79 and 120 are the first pixels
    // outside.
    EXPECT_EQ(m_stage.PixelAt({80, 119}), kRed);
    EXPECT_EQ(m_stage.PixelAt({79, 119}), kBlack);
    EXPECT_EQ(m_stage.PixelAt({80, 120}), kBlack);
}

TEST_F(DrawingTest, PicturesAreMirroredScaledAndTurned) {
    auto* flag = Put("flag.png", {100, 100});
    flag->SetFlippedX(true);
    EXPECT_EQ(m_stage.PixelAt({99, 100}), kBlue);
    EXPECT_EQ(m_stage.PixelAt({100, 100}), kRed);
    flag->SetFlippedX(false);
    flag->SetScale(3);
    // 40 by 20 at three times its size covers 40 to 159 across and 70 to 129 up; this is its lower
    // left corner.
    EXPECT_EQ(m_stage.PixelAt({40, 70}), kRed);
    EXPECT_GT(m_stage.PixelAt({99, 100}).b, 0) << "the step between the halves is smoothed";
    flag->SetRotation(90);
    // Rotation is clockwise, so the red left half ends up on top.
    EXPECT_EQ(m_stage.PixelAt({100, 150}), kRed);
    EXPECT_EQ(m_stage.PixelAt({100, 50}), kBlue);
    EXPECT_EQ(m_stage.PixelAt({50, 100}), kBlack);
    flag->SetScale(0.25F);
    EXPECT_EQ(m_stage.PixelAt({100, 102}), kRed);
    flag->SetScale(0);
    EXPECT_EQ(m_stage.PixelAt({100, 100}), kBlack);
}

TEST_F(DrawingTest, WhatAPictureLeavesOpenIsDrawnOnceBeneathIt) {
    WritePicture("card.png", 100, 100, [](int x, int y) {
        // Gaps of different widths on three sides and a single hole. Picture row 80 is stage row
        // 149 - 80 = 69, so the hole is at (110, 69).
        const bool open = x < 3 || x >= 95 || y < 7 || (x == 60 && y == 80);
        return open ? 0 : 0xFF00FF00;
    });
    // A picture of the same size beneath, which the card hides for the most part.
    WritePicture("veil.png", 100, 100, [](int, int) { return 0x80FF0000; });
    Put("veil.png", {100, 100});
    auto* card = Put("card.png", {100, 100});
    for (const Point open : {Point(52, 100), {145, 100}, {100, 143}, {110, 69}}) {
        // Half-transparent red over black gives 128 when drawn once; drawn twice it would give
        // about 192.
        EXPECT_TRUE(IsNear(m_stage.PixelAt(open), {128, 0, 0}));
    }
    EXPECT_EQ(m_stage.PixelAt({53, 142}), kGreen);
    card->SetOpacity(128);
    // The card no longer hides what lies beneath: the veil's 128 is halved to 64 under the card's
    // 128 of green.
    EXPECT_TRUE(IsNear(m_stage.PixelAt({100, 100}), {64, 128, 0}));
}

TEST_F(DrawingTest, TransparentPixelsDoNotDarkenAScaledEdge) {
    // The clear pixel is black in its colour bits. Smoothing that did not weigh colour by alpha
    // would mix grey into the edge at x 100.
    WritePicture("edge.png", 2, 2, [](int x, int) { return x == 0 ? 0xFFFFFFFF : 0; });
    m_scene->AddNew<ColorLayer>(kWhite, kOpaque);
    Put("edge.png", {100, 100})->SetScale(20);
    EXPECT_TRUE(IsNear(m_stage.PixelAt({100, 100}), kWhite));
}

TEST_F(DrawingTest, OpacityCascadesOnRequestAndTintNever) {
    auto* parent = Put("red.png", {100, 100});
    Put("green.png", {120, 20}, parent);
    parent->SetColor({128, 0, 0});
    parent->SetOpacity(128);
    // The tint takes red from 255 to 128, and the opacity halves that to 64.
    EXPECT_TRUE(IsNear(m_stage.PixelAt({100, 100}), {64, 0, 0}));
    // The child's centre is 120 right of the parent's left edge at 80. Until cascading is switched
    // on, it ignores the parent's opacity.
    EXPECT_EQ(m_stage.PixelAt({200, 100}), kGreen);
    parent->SetCascadeOpacity(true);
    EXPECT_TRUE(IsNear(m_stage.PixelAt({200, 100}), {0, 128, 0}));
    m_scene->AddNew<ColorLayer>(kBlue, 128);
    EXPECT_TRUE(IsNear(m_stage.PixelAt({200, 100}), {0, 64, 128}));
}

TEST_F(DrawingTest, APolygonClipKeepsTheInsideOrTheOutside) {
    for (const Keep keep : {Keep::Inside, Keep::Outside}) {
        m_scene->RemoveAllChildren();
        auto* clip = m_scene->AddNew<PolygonClip>(std::vector<Point>{{0, 0}, {100, 0}, {0, 100}}, keep);
        clip->AddNew<ColorLayer>(kRed, kOpaque);
        clip->SetPosition({10, 10});
        // Moved by (10, 10), the slanted side is the line x + y = 120: 55 + 55 lies inside it and
        // 65 + 65 outside.
        EXPECT_EQ(m_stage.PixelAt({55, 55}), keep == Keep::Inside ? kRed : kBlack);
        EXPECT_EQ(m_stage.PixelAt({65, 65}), keep == Keep::Inside ? kBlack : kRed);
    }
}

TEST_F(DrawingTest, ProgressShowsItsShareOfThePicture) {
    struct Case {
        ProgressShape shape;
        Point shown;
        Point hidden;
    };
    for (const Case& each :
         {Case{ProgressShape::Bar, {89, 100}, {90, 100}}, Case{ProgressShape::Clockwise, {118, 118}, {110, 90}},
          Case{ProgressShape::CounterClockwise, {81, 118}, {110, 110}}}) {
        m_scene->RemoveAllChildren();
        auto* progress = m_scene->AddNew<Progress>("red.png", each.shape);
        progress->SetPosition({100, 100});
        EXPECT_EQ(m_stage.PixelAt(each.shown), kBlack);
        progress->Run(ProgressTo(1, 50));
        // Half of the way to 50 percent is 25: ten of the bar's 40 columns, 80 to 89, or the first
        // quarter turn from the top for the round shapes.
        m_stage.StepSeconds(0.5);
        EXPECT_EQ(m_stage.PixelAt(each.shown), kRed);
        EXPECT_EQ(m_stage.PixelAt(each.hidden), kBlack);
    }
}

TEST_F(DrawingTest, ANineSliceKeepsItsBorders) {
    // Only the middle ninth is blue. The 3-pixel borders keep their width, so the stretched middle
    // runs from 3 to 196 across and from 3 to 96 up.
    WritePicture("box.png", 9, 9, [](int x, int y) { return x / 3 == 1 && y / 3 == 1 ? 0xFF0000FF : 0xFFFF0000; });
    m_scene->AddNew<NineSlice>("box.png", Size(200, 100))->SetAnchor(kBottomLeft);
    EXPECT_EQ(m_stage.PixelAt({2, 50}), kRed);
    EXPECT_EQ(m_stage.PixelAt({3, 3}), kBlue);
    EXPECT_EQ(m_stage.PixelAt({196, 96}), kBlue);
    EXPECT_EQ(m_stage.PixelAt({197, 96}), kRed);
}

TEST_F(DrawingTest, AScreenshotHoldsTheStageTheRightWayUp) {
    Put("green.png", {20, 620});
    ASSERT_TRUE(m_stage.SaveScreenshot(m_resources.File("shot.png")));
    const Ref<Image> shot = Image::FromBytes(m_resources.Read("shot.png"));
    ASSERT_TRUE(shot);
    // Row 0 is the top of the image, where the green picture at y 620 reaches the stage's upper
    // edge.
    EXPECT_EQ(shot->Row(0)[0], 0xFF00FF00);
    EXPECT_EQ(shot->Row(639)[1023], 0xFF000000);
}

TEST_F(DrawingTest, OnlyWhatChangedIsDrawnAgain) {
    auto* label = m_scene->AddNew<Label>("斗地主", "Arial", 30);
    m_scene->AddNew<NineSlice>("flag.png", Size(90, 50));
    m_scene->AddNew<Progress>("red.png", ProgressShape::Clockwise)->SetPercent(30);
    auto* sprite = Put("red.png", {100, 100});
    Canvas canvas;
    EXPECT_EQ(canvas.Update(), (PixelRect{0, 0, 1024, 640}));
    // Setting the text that is already there must not count as a change.
    label->SetText("斗地主");
    m_stage.StepFrames();
    EXPECT_TRUE(canvas.Update().IsEmpty());
    sprite->SetX(110);
    // The old place, 80 to 119, and the new one, 90 to 129, join to 50 columns. The top edge at y
    // 120 is row 640 - 120 = 520.
    EXPECT_EQ(canvas.Update(), (PixelRect{80, 520, 50, 40}));
    Director::Shared().ReloadTextures();
    EXPECT_EQ(canvas.Update(), (PixelRect{0, 0, 1024, 640}));
}

// Paints a square of its colour, and counts how often it is asked to.
class CountedSquare : public Node {
public:
    int paints = 0;
    // A plain field: writing it changes what Paint draws without telling the engine, unlike a
    // setter such as SetX.
    Color unnotedColor = kRed;

protected:
    void Paint(Painter& painter, int opacity) override {
        ++paints;
        painter.Fill(Rect(0, 0, 10, 10), unnotedColor, opacity);
    }
};

TEST_F(DrawingTest, TheStageIsWalkedOnlyAfterANotedChange) {
    auto* square = m_scene->AddNew<CountedSquare>();
    auto* sprite = Put("red.png", {100, 100});
    Canvas canvas;
    canvas.Update();
    m_stage.StepFrames(3);  // The test stage draws each of them too.
    // Taken after the steps, so that the stage's own draws are already in the count.
    const int paints = square->paints;
    sprite->SetX(100);
    EXPECT_TRUE(canvas.Update().IsEmpty());
    EXPECT_EQ(square->paints, paints);
    sprite->SetX(110);
    EXPECT_FALSE(canvas.Update().IsEmpty());
    // One walk paints the square once more although only the sprite moved.
    EXPECT_EQ(square->paints, paints + 1);

    int unnoted = 0;
    // With a checker set, Update finds the change that was not noted and reports it through the
    // callback.
    canvas.CheckNotedChanges([&] { ++unnoted; });
    square->unnotedColor = kBlue;
    EXPECT_EQ(canvas.Update(), (PixelRect{0, 630, 10, 10}));
    EXPECT_EQ(unnoted, 1);
}

// The test stage checks each frame on its own: a change that nothing noted fails the test even when a noted one
// follows it before the test looks.
TEST_F(DrawingTest, TheTestStageChecksEachFrameForAChangeThatNothingNoted) {
    auto* square = m_scene->AddNew<CountedSquare>();
    auto* sprite = Put("red.png", {100, 100});
    m_stage.StepFrames();
    // The macro wants exactly one failure, so the noted move that follows must not raise a second.
    EXPECT_NONFATAL_FAILURE(
        {
            square->unnotedColor = kBlue;
            m_stage.StepFrames();
            sprite->SetX(110);
            m_stage.StepFrames();
            m_stage.Draw();
        },
        "nothing noted the change");
}

TEST_F(DrawingTest, APictureDrawnPieceByPieceEqualsOneDrawnAfresh) {
    for (int index = 0; index < 6; ++index) {
        auto* sprite = Put("flag.png", {100 + 15 * index, 100});
        const float seconds = 0.05F * static_cast<float>(index + 1);
        // The first part lasts 3 to 18 frames. Even flags then vanish and odd ones grow for as
        // long again, so after 30 frames the last is still growing. The flags overlap, so
        // redrawing one must also restore its neighbours.
        sprite->Run(Sequence(Spawn(RotateBy(seconds, 70), MoveBy(seconds, {9, 31}), FadeTo(seconds, 99)),
                             index % 2 == 0 ? RemoveSelf() : ScaleTo(seconds, 1.7F)));
    }
    Canvas kept;
    for (int frame = 0; frame < 30; ++frame) {
        m_stage.StepFrames();
        kept.Update();
    }
    Canvas fresh;
    fresh.Update();
    // The top byte is left out; only the colour has to match.
    const auto rgb = [](std::uint32_t pixel) { return pixel & 0xFFFFFF; };
    for (int y = 0; y < fresh.GetImage().Height(); ++y) {
        ASSERT_TRUE(std::ranges::equal(kept.GetImage().Row(y), fresh.GetImage().Row(y), {}, rgb, rgb)) << "row " << y;
    }
}

// Only the painted part of a turned picture is resampled: faint pixels in two corners, which widen that part, change no
// more than the pixels around them.
TEST_F(DrawingTest, ATurnedPictureIsTheSameWhereverItsPaintedPartLies) {
    const auto patch = [](bool marked) {
        return [marked](int x, int y) -> std::uint32_t {
            if (marked && x == y && (x == 0 || x == 99)) return 0x01000000;
            const bool inside = x >= 10 && x < 30 && y >= 60 && y < 80;
            // Alpha rises from 64 to 235 down the square's 20 rows. Above the square the sum can
            // be negative, but the result is then not used.
            const auto alpha = static_cast<std::uint32_t>(0x40 + 9 * (y - 60));
            return inside ? alpha << 24 | 0x00FF8000U | static_cast<std::uint32_t>(8 * x) : 0;
        };
    };
    WritePicture("patch.png", 100, 100, patch(false));
    WritePicture("marked_patch.png", 100, 100, patch(true));
    const auto drawn = [&](const std::string& picture) {
        m_scene->RemoveAllChildren();
        Put(picture, {300, 300})->SetRotation(30);
        // A new canvas draws the whole stage, so nothing of the previous picture carries over.
        Canvas canvas;
        canvas.Update();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < canvas.GetImage().Height(); ++y)
            std::ranges::copy(canvas.GetImage().Row(y), back_inserter(pixels));
        return pixels;
    };
    const auto plain = drawn("patch.png");
    const auto marked = drawn("marked_patch.png");
    const auto rgb = [](std::uint32_t pixel) { return pixel & 0xFFFFFF; };
    // Makes sure that the square of 400 pixels was drawn at all, since two blank stages would
    // match as well.
    EXPECT_GT(std::ranges::count_if(plain, [&](std::uint32_t pixel) { return rgb(pixel) != 0; }), 300);
    std::size_t differing = 0;
    for (std::size_t index = 0; index < plain.size(); ++index) differing += rgb(plain[index]) != rgb(marked[index]);
    EXPECT_LE(differing, 8U);
}

}  // namespace
}  // namespace engine
