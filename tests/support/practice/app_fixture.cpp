/*
 * Drives the whole application from login to the table by taps on the stage. The constructor
 * starts the host's helpers and the account service, Launch brings up the application, and each
 * navigation step first calls the one before it if the wanted scene is not showing. Waiting is
 * done by stepping frames, and a hook that runs in every frame gives the SDK and HTTP threads real
 * time to keep pace. The destructor quits, releases the shared objects and then checks the log.
 */
#include "tests/support/practice/app_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "game/hub/net_manager.h"
#include "hall/api/file_mgr.h"
#include "hall/api/login/account_info.h"
#include "hall/api/nox_logger.h"
#include "hall/runtime/bridges/hall_launch_bridge.h"
#include "hall/runtime/login/login_manager_bridge.h"
#include "hall/runtime/text/config_parser.h"
#include "hall/transport/monitor/monitor_jni.h"
#include "platform/engine/net/http_client.h"
#include "tests/support/jvm/account_sdk.h"
#include "ui/shell/app/shell_application.h"

namespace test {
namespace {

// Game time runs far faster here than the threads that the game waits for. The table never waits for the SDK.
void LetOtherThreadsCatchUp() {
    // With no running scene, as during a slide, the SDK is waited for as well; just the table
    // scene is exempt.
    const engine::Scene* scene = engine::Director::Shared().RunningScene();
    if (!scene || scene->Tag() != kPlayGameSceneTag) AwaitSdk();
    if (engine::HttpClient::Shared().HasPendingRequests()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

AppTest::AppTest(practice::TableOptions tables) : rig(tables) {
    engine::FilePaths::Shared().SetPackagePath(KESTR_PACKAGE_PATH);
    StartHostHelpers();
}

AppTest::~AppTest() {
    // The application stops before the bridges that it uses are released. The log is checked last,
    // so errors raised while shutting down also fail the test.
    Quit();
    JNIInterface::Release();
    LxGame::login_manager::Release();
    Monitor::ReleaseMonitorJni();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

void AppTest::StartHostHelpers() {
    const std::string& saveDir = settings.Dir().Path();
    EXPECT_TRUE(jni::Class::Find("com/vistro/LxSDK/LxHelper")
                    .Call("init", "(Ljava/lang/String;Ljava/lang/String;)V", saveDir, saveDir));
    EXPECT_TRUE(jni::Class::Find("com/vistro/nox/MonitorReport").Call("init", "()V"));
    EXPECT_TRUE(PracticeRig::StartAccountService(saveDir));
    EXPECT_TRUE(jni::Class::Find("com/vistro/LxLoginAdapter/JNIInterface").Call("start", "()V"));
}

void AppTest::Launch() {
    // Sounds from an earlier launch would satisfy the wait below at once.
    stage.ForgetSounds();
    ShellApplication::OnSurfaceCreated();
    rig.RunWithFrames();
    engine::Scheduler::Shared().EveryFrame(this, "other threads", LetOtherThreadsCatchUp);
    // This waits in real time with frames of zero length, because the intro ends on the host's
    // side and not by the game's clock.
    EXPECT_TRUE(stage.WaitUntil([&] { return stage.RunningScene() && !stage.SoundsPlayed().empty(); }))
        << "the host never reported the end of the intro video";
}

void AppTest::Quit() {
    engine::Application::Stop();
    VADNetManager::purgeSharedNetManager();
    *LxGame::CDUserAccountInfo::GetInstance() = {};
    LxGame::ReleaseNoxLogger();
    LxGame::ReleaseConfigParser();
    LxGame::ReleaseFileMgr();
}

bool AppTest::ReachLogin() {
    // A running application is kept, so calling this twice does not restart it.
    if (!ShellApplication::Current()) Launch();
    return AwaitScene(kLoginSceneTag);
}

bool AppTest::LogIn(const std::string& account, const std::string& password) {
    if (!ReachLogin()) return false;
    SubmitLogin(account, password);
    if (!AwaitScene(kSelectGameSceneTag)) return false;
    stage.StepSeconds(0.2);  // No game starts before the update check.
    return true;
}

bool AppTest::ChooseGame() {
    // LogIn runs here with the default account, and ends on the scene that the tap needs.
    if (CurrentScene() != kSelectGameSceneTag && !LogIn()) return false;
    TapWidget("Game1");
    return AwaitScene(kSelectRoomSceneTag);
}

bool AppTest::EnterRoom(Room room) {
    if (CurrentScene() != kSelectRoomSceneTag && !ChooseGame()) return false;
    TapRoom(room);
    return AwaitScene(kPlayGameSceneTag);
}

void AppTest::SubmitLogin(const std::string& account, const std::string& password) {
    Retype("login_input_uin", account);
    Retype("login_input_pass", password);
    TapWidget("login_btn");
}

void AppTest::Retype(const std::string& fieldName, const std::string& text) {
    auto* field = stage.FindByName<engine::TextField>(fieldName);
    ASSERT_NE(field, nullptr);
    stage.Tap(field->WorldBox().Origin() + engine::Point(0, field->Height() / 2));
    ASSERT_TRUE(field->HasKeyboard());
    // The count is in bytes, so it is at least the number of characters. A field holding "10001"
    // gets five backspaces and then the new text.
    stage.Type(std::string(field->Text().size(), '\b') + text);
}

void AppTest::TapRoom(Room room) {
    // The order must follow the Room enum, whose value is the index: Senior is 2 and taps
    // "classic_button".
    constexpr const char* kButtons[] = {"junior_button", "addvance_button", "classic_button"};
    TapWidget(kButtons[static_cast<int>(room)]);
}

bool AppTest::IsShown(const std::string& name) const {
    const engine::Node* widget = stage.FindByName(name);
    // A misspelt name fails the test here instead of passing for a hidden widget.
    EXPECT_NE(widget, nullptr) << name;
    return widget && widget->IsShown();
}

bool AppTest::AwaitScene(SceneTag tag, double maxSeconds) {
    return stage.StepUntil([&] { return CurrentScene() == tag; }, maxSeconds);
}

bool AppTest::AwaitBox(int id, double maxSeconds) {
    // A box is open at once, and shows its content once its sheet is in.
    return stage.StepUntil([&] { return Box(id) != nullptr && Box(id)->ChildCount() > 0; }, maxSeconds);
}

void AppTest::AnswerBox(int id, BoxAnswer answer) {
    EXPECT_TRUE(AnswerBoxIfStillShown(id, answer)) << "box " << id << " is not shown";
}

bool AppTest::AnswerBoxIfStillShown(int id, BoxAnswer answer) {
    stage.StepSeconds(0.6);
    // The box is looked up after the wait, since it may have gone in the meantime.
    if (!Box(id)) return false;
    if (answer == BoxAnswer::BackKey) {
        stage.PressBack();
        return true;
    }
    int toSkip = static_cast<int>(answer);
    // The counter drops only at buttons, because && stops at other nodes. With an answer of value
    // 1, the first button finds 1 and lowers it to 0, and the second finds 0 and is tapped.
    stage.Tap(Box(id)->FindIf([&](engine::Node& node) { return dynamic_cast<engine::Button*>(&node) && !toSkip--; }));
    return true;
}

void AppTest::Screenshot(const std::string& name) {
    stage.Draw();
    if (const char* folder = std::getenv("KESTR_SCREENSHOTS")) {
        EXPECT_TRUE(stage.SaveScreenshot(std::string(folder) + "/" + name + ".png"));
    }
}

}  // namespace test
