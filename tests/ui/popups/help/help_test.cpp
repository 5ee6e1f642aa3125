/*
 * Drives the help layer by picture names and typed text, then checks what is on the stage and
 * which HTTP post the web peer receives. The fixture points the support host at that peer, shows a
 * scene and lays the help over it before a test body runs. A feedback test saves an account,
 * writes, taps send and takes the request; only then does it answer or close the connection and
 * step the stage until a result box shows.
 */
#include <gmock/gmock.h>

#include "common/strings.h"
#include "common/url_encoding.h"
#include "platform/engine/net/http_client.h"
#include "practice/table/score.h"
#include "tests/support/files/scoped_settings.h"
#include "tests/support/game/scripted_hub.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/log_capture.h"
#include "tests/support/net/web_peer.h"
#include "tests/support/stage/stage.h"
#include "ui/base/base_scene.h"
#include "ui/base/message_box.h"
#include "ui/popups/help/help_pop_layer.h"
#include "ui/popups/help/help_text.h"
#include "ui/shell/login/saved_accounts.h"

namespace {

using namespace engine;

constexpr const char* kSend = "help_feedback_send_normal.png";

class Help : public test::JvmTest, public test::LogCapture, public test::Stage, public test::ScriptedHub {
protected:
    // The member initializers below have already run, so the scene is on the stage when the layer
    // is added to it.
    Help() { scene->AddChild(HelpPopLayer::Create(scene)); }
    ~Help() override {
        // Clears the stage before the errors are read, so that whatever this step logs is counted
        // too.
        Show();
        EXPECT_THAT(Errors(), testing::IsEmpty());
    }

    void TapPicture(const char* picture) { Tap(FindPicture(picture)); }
    // The feedback tab has to be open before its field can be found, and the tap on the field has
    // to come before Type, which names no target.
    void Write(const std::string& text) {
        TapPicture("help_feedback_item.png");
        Tap(Find<TextField>());
        Type(text);
    }
    // The last account put first is the front one, so posts are expected to name 4000000000, a
    // number beyond a signed 32-bit integer.
    static void SaveAccounts() {
        SavedAccounts accounts;
        accounts.PutFirst({.account = "10001"});
        accounts.PutFirst({.account = "4000000000"});
    }
    // Cuts the request after the blank line that ends its headers and splits the body at '&'
    // before decoding. In the other order, a typed "a&lock=1" would fall apart into two fields.
    std::vector<std::string> PostedFields() {
        const std::string request = web.TakeRequest();
        EXPECT_THAT(request, testing::StartsWith("POST /cgi-bin/addpost "));
        std::vector<std::string> fields;
        for (const auto field : common::Split(std::string_view(request).substr(request.find("\r\n\r\n") + 4), '&')) {
            fields.push_back(common::URLDecode(field));
        }
        return fields;
    }
    bool AwaitBox(const char* text) {
        return WaitUntil([&] { return FindText(text) != nullptr; });
    }

    // Declaration order matters here: the settings read the peer's host, and both are in place
    // before the scene is created.
    test::WebPeer web;
    test::ScopedSettings hosts{{.supportHost = web.Host()}};
    BaseScene* scene = Show(Create<BaseScene>());
};

TEST_F(Help, EveryLineOfEveryListFitsAndCanBeScrolledTo) {
    const std::pair<const char*, int> lists[] = {
        {"help_rule_item.png", 116}, {"help_beans_item.png", 6}, {"help_about_item.png", 19}};
    for (const auto& [tab, lineCount] : lists) {
        SCOPED_TRACE(tab);
        TapPicture(tab);
        const Node* content = Find<ScrollView>()->Content();
        // Lines are tagged from 1. For the list of 6 lines, tag 7 must be absent and the loop must
        // find 1 to 6, which pins the count exactly.
        EXPECT_EQ(content->ChildByTag(lineCount + 1), nullptr);
        for (int number = 1; number <= lineCount; ++number) {
            ASSERT_TRUE(content->ChildByTag<Label>(number));
            EXPECT_LE(content->ChildByTag<Label>(number)->LineCount(), 1) << "line " << number;
        }
        // Ten drags of 520 points each bring the end into view; a hit at the last line's centre
        // shows that it was really reached.
        for (int drag = 0; drag < 10; ++drag) Slide({600, 60}, {600, 580});
        const Node* last = content->ChildByTag(lineCount);
        EXPECT_TRUE(last->IsHitBy(last->WorldBox().Center()));
    }
}

TEST_F(Help, TheRulesNameTheFactorsThatThePracticeTableScoresBy) {
    using namespace practice;
    const std::pair<const char*, int> factors[] = {
        {"每抢一次地主", kRobFactor},    {"发牌时明牌", kShowInDealFactor},    {"发牌后明牌", kShowLaterFactor},
        {"四至七张的炸弹", kBombFactor}, {"八张的炸弹", kEightCardBombFactor}, {"天王炸", kJokerBombFactor},
        {"春天", kSpringFactor},         {"最后一手任务", kTaskFactor},        {"农民加倍", kDoubleFactor}};
    const std::vector<std::string> rules = help::ReadLines("help/rules.txt");
    for (const auto& [feat, factor] : factors) {
        // The phrase and its factor must stand together in one line, so changing a constant
        // without the rules text fails here.
        EXPECT_THAT(rules, testing::Contains(testing::HasSubstr(common::Format("%s ×%d", feat, factor))));
    }
}

TEST_F(Help, TypingShowsABlinkingCursorAndStopsAt150Characters) {
    // The backspace removes the exclamation mark, which leaves two characters in front of the
    // cursor.
    Write("好玩!\b");
    EXPECT_TRUE(StepUntil([&] { return FindText("好玩|"); }, 0.6));
    EXPECT_TRUE(StepUntil([&] { return !FindText("好玩|"); }, 0.6));

    // With the two characters already there, only 148 of these 160 fit. The limit counts
    // characters, not their UTF-8 bytes, of which there are 450.
    for (int i = 0; i < 160; ++i) Type("字");
    // Tapping the tab that is already open must not clear the field, or the count below would be
    // 0.
    TapPicture("help_feedback_item.png");
    const auto* field = Find<TextField>();
    EXPECT_EQ(field->CharacterCount(), 150);
    EXPECT_LE(field->TextSize().height, field->Height());

    // Moving to another tab gives up the focus and, as the return shows, the text.
    TapPicture("help_beans_item.png");
    EXPECT_EQ(TextField::Focused(), nullptr);
    StepSeconds(1);
    TapPicture("help_feedback_item.png");
    EXPECT_EQ(Find<TextField>()->Text(), "");
}

// Covers both refusals in turn: a text without an account, then an account whose text has been
// erased.
TEST_F(Help, NothingIsSentWithoutAnAccountOrAText) {
    Write("a");
    TapPicture(kSend);
    SaveAccounts();
    Type("\b");
    TapPicture(kSend);
    EXPECT_FALSE(HttpClient::Shared().HasPendingRequests());
    EXPECT_EQ(Find<PopLayer>(), nullptr);
}

TEST_F(Help, TheWholeTextIsPostedAndKeptUntilItHasArrived) {
    SaveAccounts();
    // The ampersand would smuggle in a second lock field if the text were posted without encoding.
    std::string typed = "a&lock=1";
    for (int i = 0; i < 100; ++i) typed += "长";
    Write(typed);
    TapPicture(kSend);
    EXPECT_EQ(FindPicture(kSend), nullptr);

    EXPECT_THAT(PostedFields(),
                testing::ElementsAre("json=1", "fid=1003", "moodtag=0", "yk=1", "title=242_Linux desktop_1.0.1",
                                     "text=Lumo:4000000000\nContent:\n" + typed +
                                         "\nGameVersion:1.0.1\nPlatform:Linux desktop\nGameID:242\n"
                                         "gameChannel:2005\n",
                                     "info=Linux desktop", "lock=0"));
    // A connection closed without an answer counts as a failure. The back key then takes away the
    // box alone, and the text is still in the field for another try.
    web.Close();
    ASSERT_TRUE(AwaitBox("发送失败"));
    PressBack();
    EXPECT_EQ(Find<TextField>()->Text(), typed);

    TapPicture(kSend);
    // The request has to be taken before the peer can answer it.
    web.TakeRequest();
    web.Answer(200);
    ASSERT_TRUE(AwaitBox("发送成功"));
    StepSeconds(1);
    EXPECT_EQ(FindText("长"), nullptr);
    EXPECT_EQ(Find<TextField>()->Opacity(), kOpaque);
}

TEST_F(Help, ALongDeviceModelIsCutInTheTitleAndSentWholeElsewhere) {
    const jni::Class system = jni::Class::Find("java/lang/System");
    constexpr const char* kSetProperty = "setProperty";
    constexpr const char* kSignature = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    const std::string model = std::string(95, 'M') + "型号";
    // System.setProperty returns the previous value, which is put back as soon as the request is
    // in, before an ASSERT could leave the test early.
    const std::string before = system.Call<std::string>(kSetProperty, kSignature, "os.name", model).value();
    SaveAccounts();
    Write("hi");
    TapPicture(kSend);
    const std::vector<std::string> fields = PostedFields();
    system.Call<std::string>(kSetProperty, kSignature, "os.name", before);

    ASSERT_EQ(fields.size(), 8);
    // The 95 letters and one three-byte character make 98 bytes; the second character would make
    // 101, so it is dropped whole.
    EXPECT_EQ(fields[4], "title=242_" + std::string(95, 'M') + "型_1.0.1") << "a whole character within 99 bytes";
    EXPECT_THAT(fields[5], testing::HasSubstr("\nPlatform:" + model + " desktop\n"));
    EXPECT_EQ(fields[6], "info=" + model + " desktop");
}

TEST_F(Help, AnAnswerAfterThePageHasClosedStillShowsItsBox) {
    SaveAccounts();
    Write("bye");
    TapPicture(kSend);
    EXPECT_TRUE(PressBack());
    // Lets the page finish leaving while its request is still unanswered; the box must then appear
    // without the page.
    StepSeconds(0.35);
    EXPECT_EQ(Find<HelpPopLayer>(), nullptr);

    web.TakeRequest();
    web.Answer(500);
    EXPECT_TRUE(AwaitBox("发送失败"));
}

}  // namespace
