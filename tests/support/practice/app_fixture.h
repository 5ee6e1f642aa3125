// The whole application on the Stage, with the real JVM and the practice servers, worked by taps as a player would.
// Every frame moves the clocks and the servers on and lets the host's threads catch up, so stage.StepUntil is all the
// waiting that a test needs. An error line in the log fails the test.
#pragma once

#include <string>

#include "tests/support/files/local_settings.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/log_capture.h"
#include "tests/support/practice/practice_rig.h"
#include "tests/support/stage/stage.h"
#include "ui/base/message_box.h"

namespace test {

class AppTest : public JvmTest {
protected:
    static constexpr const char* kAccount = "10001";  // PracticeRig::kUin
    static constexpr const char* kPassword = "open sesame";

    enum class Room { Junior, Advanced, Senior };

    // Starts the host's helpers and the servers, but not yet the application.
    explicit AppTest(practice::TableOptions tables = {});
    ~AppTest() override;

    // Starts the application, which then shows its splash. Quit ends it and keeps what it has saved.
    void Launch();
    void Quit();

    // The way to the table. Each step takes the earlier ones that are still missing, and answers whether it arrived.
    [[nodiscard]] bool ReachLogin();
    [[nodiscard]] bool LogIn(const std::string& account = kAccount, const std::string& password = kPassword);
    [[nodiscard]] bool ChooseGame();
    [[nodiscard]] bool EnterRoom(Room room = Room::Junior);

    // On the login screen: replaces what the fields hold and taps the button.
    void SubmitLogin(const std::string& account, const std::string& password);
    void TapRoom(Room room);
    // By its name in a layout.
    void TapWidget(const std::string& name) { stage.Tap(stage.FindByName(name)); }
    bool IsShown(const std::string& name) const;

    // Of the running scene; -1 during a slide.
    int CurrentScene() const { return stage.RunningScene() ? stage.RunningScene()->Tag() : engine::kNoTag; }
    [[nodiscard]] bool AwaitScene(SceneTag tag, double maxSeconds = 10);

    // The message box of that id, if it is shown.
    PopLayer* Box(int id) const { return stage.FindByTag<PopLayer>(kMessageBoxTagBase + id); }
    [[nodiscard]] bool AwaitBox(int id, double maxSeconds = 10);
    // Lets the box open fully and taps the button, or presses the back key.
    void AnswerBox(int id, BoxAnswer answer = BoxAnswer::First);
    // The same for a box that may give way while it opens (a question withdrawn when the person's turn begins):
    // false, and nothing pressed, if it did.
    [[nodiscard]] bool AnswerBoxIfStillShown(int id, BoxAnswer answer = BoxAnswer::First);

    // Saves NAME.png in the folder that KESTR_SCREENSHOTS names; without one it only draws.
    void Screenshot(const std::string& name);

    LogCapture log;
    LocalSettings settings;
    Stage stage;
    PracticeRig rig;

private:
    void StartHostHelpers();
    void Retype(const std::string& fieldName, const std::string& text);
};

}  // namespace test
