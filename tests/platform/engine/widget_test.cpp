/*
 * Drives buttons, sliders, scrolling views, tables and loaded layouts with simulated touches on
 * the test stage. The handlers append words to m_events, so one comparison checks which callbacks
 * ran and in what order, while pixels and offsets show the visible result. Stage y grows upwards,
 * so a scrolling view showing the top of tall content has a negative offset, and dragging up moves
 * that offset towards 0. Time passes only when a test steps frames or seconds, which is how
 * coasting and settling are brought to their end.
 */
#include "tests/platform/engine/engine_fixture.h"

namespace engine {
namespace {

class WidgetTest : public EngineTest {
protected:
    // The release handler goes in through the constructor and the other two are set afterwards, so
    // a touch leaves "press" followed by either "release" or "cancel".
    Button* AddButton(Node& parent, Point position) {
        auto* button = parent.AddNew<Button>(ButtonPictures{"red.png", "green.png", "blue.png"}, Note("release"));
        button->Taps().press = Note("press");
        button->Taps().cancel = Note("cancel");
        button->SetPosition(position);
        return button;
    }
};

TEST_F(WidgetTest, AButtonFollowsTheFingerAndFiresOnlyWhenItLiftsOnIt) {
    auto* button = AddButton(*m_scene->AddNew<Menu>(), {100, 100});
    m_stage.TouchDown({100, 100});
    EXPECT_EQ(m_stage.PixelAt({100, 100}), kGreen);
    // Leaving the button cancels the press at once and brings back the normal picture, so the lift
    // at (200, 100) reports nothing.
    m_stage.TouchMove({200, 100});
    EXPECT_EQ(m_stage.PixelAt({100, 100}), kRed);
    m_stage.TouchUp({200, 100});
    m_stage.Tap(button);
    EXPECT_EQ(m_events, (Events{"press", "cancel", "press", "release"}));
    button->SetEnabled(false);
    EXPECT_EQ(m_stage.PixelAt({100, 100}), kBlue);
}

TEST_F(WidgetTest, AButtonThatIsHiddenDisabledOrClippedAwayTakesNoTap) {
    const std::vector<std::function<void(Button&, ScrollView&)>> obstacles{
        [](Button& button, ScrollView&) { button.SetVisible(false); },
        [](Button& button, ScrollView&) { button.SetEnabled(false); },
        [](Button&, ScrollView& view) { view.SetVisible(false); },
        [](Button&, ScrollView& view) {
            // The button stays at (100, 100) in the content, which is now outside the 50 by 50
            // that the view shows.
            view.SetSize({50, 50});
        },
    };
    for (const auto& obstruct : obstacles) {
        // Each obstacle gets a new view and button. The first tap proves that the button works, so
        // the silence after the second is due to the obstacle alone.
        m_scene->RemoveAllChildren();
        auto* view = m_scene->AddNew<ScrollView>(Size(200, 200));
        auto* button = AddButton(*view->Content()->AddNew<Menu>(), {100, 100});
        m_stage.Tap(button);
        EXPECT_EQ(TakeEvents(), (Events{"press", "release"}));
        obstruct(*button, *view);
        m_stage.Tap(button);
        EXPECT_EQ(TakeEvents(), Events{});
    }
}

TEST_F(WidgetTest, AHandlerMayRebindItselfAndRemoveItsMenu) {
    auto* menu = m_scene->AddNew<Menu>();
    auto* button = AddButton(*menu, {100, 100});
    // ClearTaps drops this very closure while it runs, and word is read afterwards, so the button
    // has to keep the closure alive until it returns. The 100 characters are too long for a
    // string's inline buffer, so word lives on the heap; substr(99) is its last "x".
    button->Taps().release = [&, word = std::string(100, 'x')] {
        button->ClearTaps();
        menu->RemoveFromParent();
        m_events.push_back(word.substr(99));
    };
    m_stage.StepFrames();
    m_stage.Tap(Point(100, 100));
    m_stage.Tap(Point(100, 100));
    EXPECT_EQ(m_events, (Events{"press", "x"}));
}

TEST_F(WidgetTest, AHalfImageLookMirrorsItsHalf) {
    auto* button = m_scene->AddNew<Button>();
    button->SetLook(Look::Normal, MakeHalfImageLook("", "flag.png"));
    button->SetAnchor(kBottomLeft);
    // The 40-wide picture is followed by its mirror image: red to 20, blue from 20 to 60, red
    // again to 80.
    EXPECT_EQ(button->GetSize(), Size(80, 20));
    EXPECT_EQ(m_stage.PixelAt({58, 10}), kBlue);
    EXPECT_EQ(m_stage.PixelAt({78, 10}), kRed);
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsRange) {
    auto* slider = m_scene->AddNew<Slider>("flag.png", "red.png", "green.png");
    slider->SetPosition({100, 100});
    slider->SetRange(0, 100);
    slider->SetChangeHandler([&](float value) { m_events.push_back(std::to_string(static_cast<int>(value))); });
    // Setting the value from code does not call the change handler; only the finger does.
    slider->SetValue(60);
    m_stage.Tap(Point(110, 120));
    // Starts where the tap ended, so the value is still 25 and nothing new is reported until the
    // finger moves. Far past the end the value stops at 100.
    m_stage.Slide({110, 120}, {500, 300}, 1);
    m_stage.Tap(Point(10, 10));
    EXPECT_EQ(m_events, (Events{"25", "100"}));
}

TEST_F(WidgetTest, AScrollViewClipsFollowsADragAndCoastsToItsEnd) {
    auto* view = m_scene->AddNew<ScrollView>(Size(100, 200));
    view->SetContent(Make<ColorLayer>(kRed, kOpaque, Size(300, 600)));
    // The top of 600-high content in a 200-high view is at offset 200 - 600 = -400.
    view->ScrollToTop();
    EXPECT_EQ(m_stage.PixelAt({99, 199}), kRed);
    EXPECT_EQ(m_stage.PixelAt({100, 199}), kBlack);
    // Dragging down at the top has nowhere to go, so the offset stays at -400.
    m_stage.Slide({50, 100}, {50, 20});
    EXPECT_EQ(view->Offset(), Point(0, -400));
    // Up by 100 gives -300. The 40 to the right is dropped, since x is already at its limit of 0.
    m_stage.Slide({50, 20}, {90, 120});
    m_stage.StepSeconds(1);
    EXPECT_TRUE(IsNear(view->Offset(), {0, -300}));

    m_stage.TouchDown({50, 20});
    // Four moves of 40, a frame apart, carry the content 160 from -300 to -140 and give it the
    // speed to coast on after the lift.
    for (int y = 60; y <= 180; y += 40) {
        m_stage.TouchMove({50, y});
        m_stage.StepFrames();
    }
    m_stage.TouchUp({50, 180});
    EXPECT_TRUE(IsNear(view->Offset(), {0, -140}));
    m_stage.StepSeconds(2);
    EXPECT_EQ(view->Offset(), Point(0, 0));
    // The coasting must stop by itself well within the two seconds, or the director would not have
    // been idle for more than one.
    EXPECT_GT(Director::Shared().IdleSeconds(), 1);
}

// Each notch moves the content by two lines or so, up to its end; a wheel elsewhere moves nothing.
TEST_F(WidgetTest, AScrollViewFollowsTheWheelOverIt) {
    auto* view = m_scene->AddNew<ScrollView>(Size(100, 200));
    view->SetContent(Make<ColorLayer>(kRed, kOpaque, Size(100, 600)));
    view->ScrollToTop();
    TouchDispatcher& touches = TouchDispatcher::Shared();
    // One notch is 60 units, from -400 to -340. Ten more would overshoot by 260 and are cut off at
    // 0.
    touches.Wheel({50, 100}, -1);
    EXPECT_EQ(view->Offset(), Point(0, -340));
    touches.Wheel({150, 100}, -1);
    EXPECT_EQ(view->Offset(), Point(0, -340));
    touches.Wheel({50, 100}, -10);
    EXPECT_EQ(view->Offset(), Point(0, 0));
    touches.Wheel({50, 100}, 2);
    EXPECT_EQ(view->Offset(), Point(0, -120));
}

struct Rows : TableSource {
    int RowCount() const override { return 50; }
    Size CellSize() const override { return {100, 50}; }
    // Asks the table for a cell that has scrolled out of view and makes one only if there is none,
    // so cellsMade counts how many the table really needs.
    TableCell* CellForRow(TableView& table, int) override {
        TableCell* cell = table.TakeFreeCell();
        cellsMade += cell == nullptr;
        return cell ? cell : Make<TableCell>();
    }
    void OnCellTapped(TableCell& cell) override { tapped.push_back(cell.Row()); }

    int cellsMade = 0;
    std::vector<int> tapped;
};

TEST_F(WidgetTest, ATableReusesItsCellsAndTellsATapFromADrag) {
    Rows rows;
    auto* table = m_scene->AddNew<TableView>(rows, Size(100, 200));
    table->Reload();
    EXPECT_EQ(rows.cellsMade, 4);
    m_stage.Tap(Point(50, 190));
    // Scrolls by 520, so 200 units starting in row 10 are visible: rows 10 to 14, two of them in
    // part. That takes a fifth cell, and y = 190 is now 530 below the content's top, in row 10.
    // The drag itself starts on a row but adds nothing to tapped.
    m_stage.Slide({50, 10}, {50, 530});
    m_stage.Tap(Point(50, 190));
    EXPECT_EQ(rows.tapped, (std::vector{0, 10}));
    EXPECT_EQ(rows.cellsMade, 5);
    EXPECT_EQ(table->CellAt(0), nullptr);
}

TEST_F(WidgetTest, ALayoutGivesNamedWidgetsThatTakeTaps) {
    // Positions are relative to the panel, which stands at x = 100, so the box at (50, 50) is
    // tapped at (150, 50).
    m_resources.Write("form.json", R"({"kind": "panel", "name": "root", "size": [400, 400], "position": [100, 0],
      "sheets": ["flag.plist"], "children": [
        {"kind": "checkBox", "name": "box", "picture": "red.png", "mark": "right", "position": [50, 50]},
        {"kind": "textField", "name": "account", "size": [200, 40], "position": [200, 200], "input": "number",
         "maxLength": 4, "tappable": true},
        {"kind": "image", "name": "icon", "picture": "left", "position": [0, 300], "anchor": [0, 0]}]})");
    const Layout layout = m_scene->AddNew<WidgetLayer>()->AddLayout("form.json");
    Node* root = layout.Root();
    ASSERT_NE(root, nullptr);
    root->Taps().release = Note("root");
    root->FindByName<CheckBox>("box")->SetChangeHandler([&](bool on) { m_events.emplace_back(on ? "on" : "off"); });

    m_stage.Tap(Point(150, 50));
    EXPECT_EQ(m_stage.PixelAt({150, 50}), kBlue);
    m_stage.Tap(Point(150, 50));
    // The image takes no taps itself, so this one goes to the panel behind it. The check box keeps
    // its own taps, which is why "root" appears once.
    m_stage.Tap(root->FindByName("icon"));
    EXPECT_EQ(m_events, (Events{"on", "off", "root"}));
    EXPECT_EQ(root->FindByName("icon")->WorldBox(), Rect(100, 300, 20, 20));
    // Asking a node for another kind gives null without logging, as the empty error list at the
    // end confirms.
    EXPECT_EQ(root->FindByName<Button>("icon"), nullptr);

    m_stage.Tap(root->FindByName("account"));
    // "a" is not a digit and "5" would be the fifth character, so "1234" remains.
    m_stage.Type("12a345");
    EXPECT_EQ(root->FindByName<TextField>("account")->Text(), "1234");
    EXPECT_EQ(m_log.Errors(), Events{});
}

TEST_F(WidgetTest, AWidgetThatALayoutLacksOrHoldsAsAnotherKindIsNamedOnceWithItsFile) {
    m_resources.Write("form.json", R"({"kind": "panel", "children": [{"kind": "image", "name": "icon"}]})");
    const Layout layout = m_scene->AddNew<WidgetLayer>()->AddLayout("form.json");
    // The second round repeats both failed lookups, yet the log holds one line for each name.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(layout.Find<Button>("icon"), nullptr);
        EXPECT_EQ(layout.Find("knob"), nullptr);
    }
    EXPECT_NE(layout.Find<Sprite>("icon"), nullptr);
    EXPECT_EQ(m_log.Errors(), (Events{"engine: missing or damaged widget: form.json: icon",
                                      "engine: missing or damaged widget: form.json: knob"}));

    // A layout that could not be read has been reported as a whole.
    const Layout unread = m_scene->AddNew<WidgetLayer>()->AddLayout("lost.json");
    EXPECT_FALSE(unread);
    EXPECT_EQ(unread.Find("icon"), nullptr);
    EXPECT_EQ(m_log.Errors().back(), "engine: missing or damaged layout: lost.json");
    EXPECT_EQ(m_log.Errors().size(), 3U);
}

TEST_F(WidgetTest, DraggingAListCancelsTheTapOnItsRow) {
    auto* list = m_scene->AddNew<WidgetLayer>()->AddNew<ListView>(Size(100, 100), -1);
    for (int row = 0; row < 5; ++row) list->AddRow(AddButton(*Make<Node>(), {}));
    // Rows overlap by one unit, so the content is 5 * 40 - 4 = 196 high and starts at offset 100 -
    // 196 = -96. Row 1 spans 117 to 157 in the content, which puts its bottom at 21.
    EXPECT_EQ(list->Content()->Children()[1]->WorldBox(), Rect(0, 21, 40, 40));
    m_stage.Tap(Point(20, 40));
    // The finger goes down on row 1 and then drags by 30, from -96 to -66; the press has to end in
    // a cancel.
    m_stage.Slide({20, 40}, {20, 70});
    EXPECT_EQ(m_events, (Events{"press", "release", "press", "cancel"}));
    EXPECT_TRUE(IsNear(list->Offset(), {0, -66}));
}

TEST_F(WidgetTest, APageViewSettlesOnTheNearestPage) {
    auto* pages = m_scene->AddNew<PageView>(Size(200, 100));
    pages->AddPage(Make<Panel>(Size(200, 100)));
    pages->AddPage(Make<Panel>(Size(200, 100)));
    pages->SetTurnHandler([&](int page) { m_events.push_back(std::to_string(page)); });
    // 40 is less than half of the 200-wide page, so the view springs back and the turn handler is
    // not called. The 140 below is more than half and turns to page 1.
    m_stage.Slide({190, 50}, {150, 50});
    m_stage.StepSeconds(0.5);
    EXPECT_EQ(pages->Offset(), Point(0, 0));
    m_stage.Slide({190, 50}, {50, 50});
    m_stage.StepSeconds(0.5);
    EXPECT_EQ(pages->Offset(), Point(-200, 0));
    EXPECT_EQ(m_events, Events{"1"});
}

}  // namespace
}  // namespace engine
