/*
 * Checks text drawing and text entry by comparing a widget's size, line count and text with
 * measured values, and by sampling pixels on the test stage. Labels are measured against
 * Label::Measure, so the expected sizes follow the font in use. Fields get typed characters
 * through the stage, which reach the one that holds the keyboard, and delegate calls are collected
 * in m_events in the order they happen.
 */
#include "tests/platform/engine/engine_fixture.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
protected:
    // Samples just the middle row of the area, one unit apart, with the right edge excluded: {270,
    // 0, 30, 36} reads y = 18 for x = 270 to 299.
    bool HasInk(const Rect& area) {
        for (float x = area.x; x < area.Right(); ++x) {
            if (m_stage.PixelAt({x, area.Center().y}) != kBlack) return true;
        }
        return false;
    }
};

TEST_F(TextTest, ALabelWrapsInItsBoxAndKeepsLatinWordsWhole) {
    auto* label = Make<Label>("四人斗地主", "Marker Felt", 30);
    const float lineHeight = label->Height();
    EXPECT_NEAR(label->Width(), 150, 2);
    EXPECT_EQ(Label::Measure("四人斗地主", "Arial", 30), label->GetSize());
    label->SetBox({label->Width(), 0});
    EXPECT_EQ(label->LineCount(), 1);
    // Characters are about 30 wide, so 70 holds two of them and five break as 2 + 2 + 1. The box
    // height of 0 lets the label grow to three lines.
    label->SetBox({70, 0});
    EXPECT_EQ(label->GetSize(), Size(70, 3 * lineHeight));
    // A box narrower than one character still gets one on each line.
    label->SetBox({1, 0});
    EXPECT_EQ(label->LineCount(), 5);

    // Room for "go land" but not for the whole second word, so the lines are "go", "landlord", an
    // empty one and "x".
    label->SetBox({Label::Measure("go land", "Arial", 30).width + 30, 0});
    label->SetText("go landlord\n\nx");
    EXPECT_EQ(label->LineCount(), 4);
    EXPECT_EQ(label->TextSize().width, Label::Measure("landlord", "Arial", 30).width);
}

TEST_F(TextTest, ALabelIsAlignedInItsBox) {
    auto* label = m_scene->AddNew<Label>("中", "Arial", 30);
    label->SetAnchor(kBottomLeft);
    label->SetBox({300, 120});
    label->SetAlignment(Align::Right, VerticalAlign::Bottom);
    EXPECT_TRUE(HasInk({270, 0, 30, 36}));
    label->SetAlignment(Align::Center, VerticalAlign::Center);
    EXPECT_FALSE(HasInk({270, 0, 30, 36}));
    // Centred, a 30 by 36 character starts at (300 - 30) / 2 = 135 and (120 - 36) / 2 = 42.
    EXPECT_TRUE(HasInk({135, 42, 30, 36}));
}

TEST_F(TextTest, BitmapFontsSkipMissingCharactersAndCharacterMapsLeaveABlank) {
    // The fifth number of a glyph is its advance. The missing "?" adds nothing, so the width is 25
    // + 20 = 45 and the second glyph starts at x = 25.
    m_resources.Write("two.fnt", R"({"picture": "flag.png", "lineHeight": 20,
                                     "glyphs": {"1": [0, 0, 20, 20, 25], "万": [20, 0, 20, 20, 20]}})");
    auto* font = m_scene->AddNew<BitmapLabel>("1?万", "two.fnt");
    font->PlaceAt({0, 100}, kBottomLeft);
    EXPECT_EQ(font->GetSize(), Size(45, 20));
    EXPECT_EQ(m_stage.PixelAt({25, 110}), kBlue);

    EXPECT_EQ(m_scene->AddNew<CharMapLabel>("1.0", "flag.png", Size(20, 20))->GetSize(), Size(60, 20));
    EXPECT_EQ(m_stage.PixelAt({10, 10}), kBlue);
    EXPECT_EQ(m_stage.PixelAt({30, 10}), kBlack);
    EXPECT_EQ(m_stage.PixelAt({50, 10}), kRed);
}

TEST_F(TextTest, AFieldTakesWholeCharactersOfItsKindUpToItsLimit) {
    auto* field = m_scene->AddNew<TextField>("请输入", "Arial", 30);
    EXPECT_EQ(field->GetSize(), Label::Measure("请输入", "Arial", 30));
    field->SetMaxLength(3);
    field->SetMask("*");
    field->AttachKeyboard();
    // The limit counts characters, not bytes: "a地主" fills it, "x" is refused and the backspace
    // removes all of "主".
    field->Insert("a地主婆");
    m_stage.Type("x\b");
    EXPECT_EQ(field->Text(), "a地");
    EXPECT_EQ(field->GetSize(), Label::Measure("**", "Arial", 30));
    // The new kind filters only what is typed from here on; the "a地" already there stays.
    field->SetInputKind(InputKind::Number);
    m_stage.Type("z7\n");
    EXPECT_EQ(field->Text(), "a地7");
    EXPECT_FALSE(field->HasKeyboard());
}

TEST_F(TextTest, TheDelegateMayVetoAndHearsOfTheKeyboardMovingOn) {
    auto* first = m_scene->AddNew<TextField>("", "Arial", 30);
    auto* second = m_scene->AddNew<TextField>("", "Arial", 30);
    first->Delegate() = {.mayInsert = [](const std::string& text) { return text != "x"; },
                         .mayDelete = [](const std::string& text) { return text != "主"; },
                         .attached = Note("attached"),
                         .detached = Note("detached"),
                         .inserted = Note("inserted"),
                         .deleted = Note("deleted")};
    first->AttachKeyboard();
    // "主" and "y" go in and "x" is vetoed; the first backspace takes "y" and the second is refused
    // for "主".
    m_stage.Type("主xy\b\b");
    second->AttachKeyboard();
    EXPECT_EQ(first->Text(), "主");
    EXPECT_EQ(m_events, (Events{"attached", "inserted", "inserted", "deleted", "detached"}));
    EXPECT_EQ(TextField::Focused(), second);
    second->RemoveFromParent();
    EXPECT_EQ(TextField::Focused(), nullptr);
}

}  // namespace
}  // namespace engine
