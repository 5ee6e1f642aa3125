// The login screen, by taps, against the host's account SDK and the practice servers.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "hall/api/login/login_strategy.h"
#include "hall/runtime/bridges/hall_launch_bridge.h"
#include "hall/runtime/login/remembered_accounts.h"
#include "platform/engine/net/http_client.h"
#include "tests/support/files/temp_dir.h"
#include "tests/support/jvm/account_sdk.h"
#include "tests/support/net/loopback_peer.h"
#include "tests/support/practice/app_fixture.h"
#include "ui/shell/login/account_list.h"
#include "ui/shell/login/login_scene.h"

namespace {

class LoginTest : public test::AppTest {
protected:
    std::string FieldText(const char* name) { return stage.FindByName<engine::TextField>(name)->Text(); }
    // One child stands for each character of the password, so a remembered password can be checked
    // by its length.
    int StarCount() { return stage.FindByName("login_pass_container")->ChildCount(); }
    bool IsChecked(const char* name) { return stage.FindByName<engine::CheckBox>(name)->IsChecked(); }
    // Null while the list is closed or has no such row; the tests use this to see whether the list
    // is open.
    engine::Node* Row(int index) { return stage.FindByTag(AccountList::kFirstRowTag + index); }

    // Waits for the box, checks its words and closes it, so that the next step finds the screen
    // free. Tests of time limits pass a shorter wait, to tell a quick failure from the general
    // timeout.
    void ExpectNotice(const std::string& text, int id = kBoxNotice, double within = 10) {
        ASSERT_TRUE(AwaitBox(id, within));
        EXPECT_TRUE(stage.FindText(text)) << text;
        AnswerBox(id);
    }
    // The state in which the player can try again: the form and its menu are there, and neither
    // the progress nor the picture code is left over.
    void ExpectInputIsBack() {
        EXPECT_TRUE(IsShown("login_container"));
        EXPECT_FALSE(IsShown("login_loging"));
        EXPECT_FALSE(IsShown("login_verifycode"));
        EXPECT_TRUE(stage.FindByTag(LoginForm::kInputMenuTag));
    }

    // Logs in once and comes back, so that a wrong password afterwards has a right one to differ
    // from.
    void GiveTheAccountItsPassword() {
        ASSERT_TRUE(LogIn());
        TapWidget("back");
        ASSERT_TRUE(AwaitScene(kLoginSceneTag));
    }
    // After three wrong passwords even the right one is answered with a picture code. Each notice
    // has to be closed before the next attempt.
    void ProvokePictureCode() {
        GiveTheAccountItsPassword();
        for (int attempt = 0; attempt < 3; ++attempt) {
            SubmitLogin(kAccount, "wrong");
            ExpectNotice("帐号或密码错误");
        }
        SubmitLogin(kAccount, kPassword);
        ASSERT_TRUE(stage.StepUntil([&] { return IsShown("login_verifycode"); }));
    }
    void TypeCode(const std::string& code) {
        // The tap gives the code's field the focus; the typed text goes wherever the focus is.
        TapWidget("login_verifycode_input_bg");
        stage.Type(code);
    }

    // The password signatures of earlier logins, kept by the hall for the next run.
    void HallRemembers(std::initializer_list<uint32_t> uins) {
        // The hall has to be running before it can be told of a login, and Quit ends that run, so
        // that the test's own ReachLogin starts anew with what was kept.
        ASSERT_TRUE(ReachLogin());
        for (const uint32_t uin : uins) {
            LxGame::RememberLogin(uin, LxGame::kLoginRememberPassword, common::AsBytes("signature"), {});
        }
        Quit();
    }

    // As the hall application would: with the password signature of a login of its own.
    void StartFromHall() {
        // The account service takes a java.nio Path, so the directory is first made as a File and
        // then converted by toPath.
        const jni::Object directory =
            jni::Class::Find("java/io/File").New("(Ljava/lang/String;)V", settings.Dir().Path());
        const jni::Object service = jni::Class::Find("com/vistro/accounts/AccountService")
                                        .New("(Ljava/nio/file/Path;Ljava/lang/String;)V",
                                             *directory.Call<jni::Object>("toPath", "()Ljava/nio/file/Path;"), "hall");
        const auto ticket = service.Call<jni::Object>(
            "loginWithPassword", "(Ljava/lang/String;Ljava/lang/String;)Lcom/vistro/accounts/Answer;", kAccount,
            kPassword);
        // Only this signature is handed on, never the password. It has to be given to the game
        // before Launch, which then finds a login waiting.
        const common::Bytes signature = ticket.value().Call<common::Bytes>("passwordSignature", "()[B").value();
        ASSERT_TRUE(jni::Class::Find("com/vistro/LxLoginAdapter/JNIInterface")
                        .Call("startFromHall", "(JLjava/lang/String;[B)V", int64_t{rig.kUin}, "hall", signature));
    }
};

TEST_F(LoginTest, AGoodLoginShowsItsProgressAndReachesTheLobby) {
    ASSERT_TRUE(ReachLogin());
    Screenshot("login");
    SubmitLogin(kAccount, kPassword);
    // Looked at before waiting for the lobby, as the progress disappears with the login scene.
    EXPECT_FALSE(IsShown("login_container"));
    EXPECT_TRUE(IsShown("login_cancel"));
    EXPECT_TRUE(stage.FindText(kAccount));
    stage.StepFrames(2);
    Screenshot("login_progress");

    ASSERT_TRUE(AwaitScene(kSelectGameSceneTag));
    EXPECT_EQ(settings->getPlayerOnlineUIN(0), rig.kUin);
    EXPECT_TRUE(stage.FindText(std::to_string(rig.Account().beans)));
}

TEST_F(LoginTest, EmptyFieldsAndAMissingNetworkOnlyGiveANotice) {
    ASSERT_TRUE(ReachLogin());
    SubmitLogin("", kPassword);
    ExpectNotice("请输入正确的Lumo号码");
    SubmitLogin(kAccount, "");
    ExpectNotice("请输入Lumo密码");

    JavaVM* const vm = std::exchange(gJavaVM, nullptr);  // A host that cannot be asked has no network.
    const engine::Point button = stage.FindByName("login_btn")->WorldBox().Center();
    // The VM is away only for this one touch and is put back before ExpectNotice steps the stage.
    // The tap is made of bare touches at a point found beforehand, so that as little as possible
    // runs without it.
    stage.TouchDown(button);
    stage.TouchUp(button);
    gJavaVM = vm;
    ExpectNotice("是不是网络不通啊？");
    ExpectInputIsBack();
}

TEST_F(LoginTest, AWrongPasswordIsRefusedAndTheRightOneThenWorks) {
    GiveTheAccountItsPassword();
    SubmitLogin(kAccount, "wrong");
    ExpectNotice("帐号或密码错误");
    ExpectInputIsBack();
    EXPECT_TRUE(LogIn());
}

TEST_F(LoginTest, APictureCodeCanBeRefreshedAndMustBeTypedRightly) {
    ASSERT_NO_FATAL_FAILURE(ProvokePictureCode());
    auto* display = stage.FindByName<engine::Sprite>("login_verifycode_display");
    // Holding a Ref keeps the first frame alive; otherwise the new picture's frame could be given
    // the same address, and the comparison below would see no change.
    const engine::Ref<engine::Frame> firstPicture = display->GetFrame();
    stage.Tap(display);
    ASSERT_TRUE(stage.StepUntil([&] { return display->GetFrame() != firstPicture; }));

    // A wrong code goes to the server and brings the panel back with its field emptied, so that
    // the next code is not typed behind the old one.
    TypeCode("x");
    TapWidget("login_verifycode_pop_ok");
    EXPECT_TRUE(IsShown("login_loging"));
    ASSERT_TRUE(stage.StepUntil([&] { return IsShown("login_verifycode"); }));
    EXPECT_EQ(FieldText("login_verifycode_input"), "");

    // Longer than the 30 seconds after which an unanswered login is given up: that limit must not
    // run while the panel waits for the player.
    stage.StepSeconds(31);  // The player may take his time.
    TypeCode(test::OfferedCode());
    Screenshot("login_code");
    TapWidget("login_verifycode_pop_ok");
    EXPECT_TRUE(AwaitScene(kSelectGameSceneTag));
}

TEST_F(LoginTest, APictureAddressIsFetchedOverHttpButNeverFromAFile) {
    ASSERT_TRUE(ReachLogin());
    // The real login stays without an answer, so that only the results handed in by offer move the
    // screen.
    rig.Proxy().Stall(true);
    SubmitLogin(kAccount, kPassword);
    const auto offer = [](const std::string& address) {
        BaseScene::Running()->OnLogin(ENM_LOGIN_RESULT::VerifyCodeText, {.text = address.c_str()});
    };
    // Also true when no request was made at all, which is why the checks after each wait look at
    // the panel itself.
    const auto isFetched = [] { return !engine::HttpClient::Shared().HasPendingRequests(); };
    const std::string picture = engine::FilePaths::Shared().Read("Login_number.png").value();

    // The file holds a good picture, the same bytes that are served over HTTP below. What is
    // refused is therefore the kind of address and not its content.
    offer("file://" + settings.Dir().Write("code.png", picture));
    ASSERT_TRUE(stage.WaitUntil(isFetched));
    EXPECT_FALSE(IsShown("login_verifycode"));

    test::LoopbackPeer server;
    server.Listen();
    offer("http://127.0.0.1:" + std::to_string(server.Port()) + "/code");
    ASSERT_TRUE(server.Accept());
    // Nine bytes are exactly "GET /code", enough to see that the path was asked for; the rest of
    // the request does not matter here.
    EXPECT_EQ(server.Receive(9), "GET /code");
    server.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(picture.size()) + "\r\n\r\n" + picture);
    ASSERT_TRUE(stage.WaitUntil(isFetched));
    EXPECT_TRUE(IsShown("login_verifycode"));
    EXPECT_NEAR(stage.FindByName("login_verifycode_display")->WorldBox().height, 93, 0.1);
}

TEST_F(LoginTest, ARememberedAccountLogsInAfterARestartWithoutTyping) {
    ASSERT_TRUE(LogIn());
    Quit();
    ASSERT_TRUE(ReachLogin());
    EXPECT_EQ(FieldText("login_input_uin"), kAccount);
    // The stars stand for the whole of kPassword, though nothing was typed in this run.
    EXPECT_EQ(StarCount(), 11);
    // Ticking the box does not log in by itself: the button is still needed now, and the tick
    // takes effect at the next start.
    TapWidget("login_checkBox_autologin");
    Screenshot("login_remembered");
    TapWidget("login_btn");
    ASSERT_TRUE(AwaitScene(kSelectGameSceneTag));

    Quit();
    Launch();
    ASSERT_TRUE(AwaitScene(kSelectGameSceneTag)) << "the login is automatic";
    TapWidget("back");
    ASSERT_TRUE(AwaitScene(kLoginSceneTag));
    // Were it to log in again here, the player could never get from the lobby to another account.
    EXPECT_FALSE(AwaitScene(kSelectGameSceneTag, 2)) << "but only once in a run";
}

TEST_F(LoginTest, AutoLoginNeedsTheRememberedPassword) {
    ASSERT_TRUE(ReachLogin());
    // The password is remembered unless the player says otherwise, so this first tap takes the
    // tick away. Ticking the automatic login then has to bring it back, and removing it again has
    // to take the automatic login with it.
    TapWidget("login_checkBox_remember");
    TapWidget("login_checkBox_autologin");
    EXPECT_TRUE(IsChecked("login_checkBox_remember"));
    TapWidget("login_checkBox_remember");
    EXPECT_FALSE(IsChecked("login_checkBox_autologin"));
}

TEST_F(LoginTest, GivesUpAfterThirtySecondsWithoutAnAnswer) {
    ASSERT_TRUE(ReachLogin());
    // Only the player's details stay unanswered, so the limit covers the login up to its last step
    // and not just the password. No notice within 29.5 seconds and one within the next second put
    // it at about 30.
    rig.Proxy().Ignore(practice::Command::PlayerDetail);
    SubmitLogin(kAccount, kPassword);
    EXPECT_FALSE(AwaitBox(kBoxNotice, 29.5));
    ExpectNotice(" 连接失败，请检查您的网络。", kBoxNotice, 1);
    ExpectInputIsBack();

    rig.Proxy().Serve(practice::Command::PlayerDetail);
    EXPECT_TRUE(LogIn());
}

TEST_F(LoginTest, AConnectionFailureGivesTheInputBack) {
    ASSERT_TRUE(ReachLogin());
    rig.Proxy().Refuse(true);
    SubmitLogin(kAccount, kPassword);
    // The wait of 29 seconds ends before the general limit of 30, so the notice must come from the
    // refused connection; it also has a box of its own.
    ExpectNotice("没有可用网络", kBoxLoginConnectFailed, 29);
    ExpectInputIsBack();
}

TEST_F(LoginTest, TheButtonAndTheBackKeyCancelALoginAndThenTheKeyOffersToQuit) {
    ASSERT_TRUE(ReachLogin());
    rig.Proxy().Stall(true);
    SubmitLogin(kAccount, kPassword);
    // While a login is under way the same button cancels it. The next tap starts another with the
    // fields as they were, and this one is cancelled by the key.
    TapWidget("login_btn");
    ExpectInputIsBack();
    TapWidget("login_btn");
    stage.PressBack();
    ExpectInputIsBack();
    // Past the 30 seconds of both logins: a cancelled one must not leave its time limit running
    // and report a failure later.
    EXPECT_FALSE(AwaitBox(kBoxNotice, 31));

    // With no login to cancel, the key now asks about quitting. The second answer stays in the
    // game and the first one ends it.
    stage.PressBack();
    AnswerBox(kBoxQuitGame, BoxAnswer::Second);
    EXPECT_FALSE(engine::Director::Shared().IsEnding());
    stage.PressBack();
    AnswerBox(kBoxQuitGame);
    EXPECT_TRUE(engine::Director::Shared().IsEnding());
}

// Without its texts the hall cannot start, and a login could only wait for the network and fail.
TEST_F(LoginTest, APackageCutShortIsToldAtOnceAndNoLoginGoesOut) {
    std::ifstream built(KESTR_PACKAGE_PATH, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(built), {}};
    const test::TempDir folder;
    // A ZIP archive keeps its directory at the end, so the first half alone cannot be opened,
    // whatever entries it still holds.
    const std::string package = folder.Write("kestr.zip", std::string_view(bytes).substr(0, bytes.size() / 2));
    engine::FilePaths::Shared().SetPackagePath(package);

    ASSERT_TRUE(ReachLogin());
    ASSERT_TRUE(AwaitBox(kBoxDamagedFiles, 1));
    stage.StepSeconds(1);
    EXPECT_TRUE(stage.FindText("游戏文件已损坏，请重新安装游戏。"));
    Screenshot("login_damaged_files");
    AnswerBox(kBoxDamagedFiles);
    // The screen can still be used after the first box, so each attempt has to be stopped by
    // itself: the box comes again, the form returns, and two seconds later the proxy has still not
    // been asked for anything.
    SubmitLogin(kAccount, kPassword);
    ASSERT_TRUE(AwaitBox(kBoxDamagedFiles, 1));
    ExpectInputIsBack();
    stage.StepSeconds(2);
    EXPECT_EQ(rig.proxyCommands, test::PracticeRig::Commands{});

    AnswerBox(kBoxDamagedFiles, BoxAnswer::BackKey);
    stage.PressBack();
    AnswerBox(kBoxQuitGame);
    EXPECT_TRUE(engine::Director::Shared().IsEnding());
    const std::string kMissing = "CFileMgr: missing or damaged file: NSDKConfig/";
    // One line for the archive and one for each text that was wanted from it. Their order does not
    // matter.
    EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAre(
                                      "CFileMgr: cannot mount " + package + ": it is no ZIP archive, or a damaged one",
                                      kMissing + "noxhall.xml", kMissing + "string.xml", kMissing + "lastestate.xml"));
}

TEST_F(LoginTest, OnlyTheFirstCompletionReplacesTheScene) {
    ASSERT_TRUE(ReachLogin());
    SubmitLogin(kAccount, kPassword);
    BaseScene* login = BaseScene::Running();
    // No frame is stepped between the two completions, as if they came together. A second lobby
    // would show as a change of m_pCurrentScene.
    login->OnLogin(ENM_LOGIN_RESULT::Complete, {});
    const BaseScene* lobby = BaseScene::m_pCurrentScene;
    login->OnLogin(ENM_LOGIN_RESULT::Complete, {});
    EXPECT_EQ(BaseScene::m_pCurrentScene, lobby);
}

TEST_F(LoginTest, SavedAccountsAreChosenAndDeletedInTheList) {
    // A saved password is offered only while the hall keeps a signature for its account, so both
    // accounts that have one need an entry here.
    HallRemembers({10001, 10003});
    SavedAccounts saved;
    // Each entry goes in front of the earlier ones, so the rows are 10001, 4294967295 and 10003.
    // The middle one is the largest 32-bit number and has no password.
    saved.PutFirst({"10003", "abc", true, true});
    saved.PutFirst({"4294967295", "", false, false});
    saved.PutFirst({"10001", "abcdef", true, false});
    ASSERT_TRUE(ReachLogin());

    TapWidget("login_pulldown");
    // The last row, 10003: its password "abc" gives three stars, and its automatic login is
    // ticked. Choosing it also closes the list, so that row 0 is gone.
    stage.Tap(Row(2));
    EXPECT_EQ(Row(0), nullptr);
    EXPECT_EQ(FieldText("login_input_uin"), "10003");
    EXPECT_EQ(StarCount(), 3);
    EXPECT_TRUE(IsChecked("login_checkBox_autologin"));

    TapWidget("login_pulldown");
    for (const int row : {0, 2}) {
        // In each row the part with no tag of its own that takes taps brings up the delete button.
        // Asking for it on row 0 and then on row 2 must leave it at row 2, as the account deleted
        // below is 10003.
        stage.Tap(Row(row)->FindIf([](engine::Node& node) { return node.Tag() < 0 && node.TakesTaps(); }));
    }
    Screenshot("login_accounts");
    stage.Tap(stage.FindPicture("Login_del_btn.png"));
    // The deleted account was the one in the form, so its number and stars go as well; the others
    // stay saved in their order.
    EXPECT_EQ(FieldText("login_input_uin"), "");
    EXPECT_EQ(StarCount(), 0);
    saved.Load();
    ASSERT_EQ(saved.Entries().size(), 2U);
    EXPECT_EQ(saved.Entries()[0].account, "10001");

    // Deleting leaves the list open. The key then closes only the list and does not yet ask about
    // quitting.
    ASSERT_NE(Row(1), nullptr);
    stage.PressBack();
    EXPECT_EQ(Row(1), nullptr);
    EXPECT_FALSE(Box(kBoxQuitGame));
}

TEST_F(LoginTest, AFullListScrollsToItsLastAccount) {
    SavedAccounts saved;
    // Put in front one after another, so 10001 comes first and 10005 is the last, row 4.
    for (const char* account : {"10005", "10004", "10003", "10002", "10001"}) saved.PutFirst({account, "abc"});
    ASSERT_TRUE(ReachLogin());
    TapWidget("login_pulldown");
    const float before = Row(4)->WorldBox().y;
    // Drags upwards by 150, which moves the rows up with the finger. Taken for a tap it would have
    // chosen an account and closed the list, and row 4 would be null.
    stage.Slide({512, 100}, {512, 250});
    ASSERT_NE(Row(4), nullptr) << "a drag chooses nothing";
    EXPECT_GT(Row(4)->WorldBox().y, before);
    Screenshot("login_full_list");
    stage.Tap(Row(4));
    EXPECT_EQ(FieldText("login_input_uin"), "10005");
}

TEST_F(LoginTest, ChangingTheAccountClearsTheRememberedPassword) {
    HallRemembers({10001});
    SavedAccounts().PutFirst({"10001", "abcdef", true, false});
    ASSERT_TRUE(ReachLogin());
    ASSERT_EQ(StarCount(), 6);
    // A tap into the account's field, so that the typed 7 is added behind 10001.
    stage.Tap({480, 385});
    stage.Type("7");
    EXPECT_TRUE(stage.FindText("100017"));
    EXPECT_EQ(StarCount(), 0);
    // The stars and the text are cleared together: the password belonged to 10001 and must not be
    // sent with 100017.
    EXPECT_EQ(FieldText("login_input_pass"), "");
}

// As when the hall's file of remembered accounts, or its key, cannot be read or is damaged.
TEST_F(LoginTest, APasswordThatTheHallNoLongerKeepsIsNotOffered) {
    HallRemembers({10001});
    // Spoilt between the two runs, so that the next start finds the hall's file unreadable while
    // the game's own list still has the password.
    settings.Dir().Write("tgtgt.gt", "damaged");
    SavedAccounts().PutFirst({kAccount, kPassword, true, false});
    ASSERT_TRUE(ReachLogin());
    EXPECT_EQ(FieldText("login_input_uin"), kAccount);
    EXPECT_EQ(FieldText("login_input_pass"), "");
    EXPECT_EQ(StarCount(), 0);
    // Only the password is withheld. The account and the wish to remember stay, and the login
    // button then treats the password as not typed.
    EXPECT_TRUE(IsChecked("login_checkBox_remember"));
    TapWidget("login_btn");
    ExpectNotice("请输入Lumo密码");
}

// A folder stands for a key that cannot be read at the start, as one of another user's; the person mends it while the
// game runs and logs in with another account.
TEST_F(LoginTest, APasswordNotOfferedWhileTheHallsKeyCannotBeReadIsOfferedAgainOnceItCan) {
    HallRemembers({10002});
    SavedAccounts().PutFirst({"10002", "abcd", true, false});
    const std::string key = settings.Dir().Read("tgtgt.key");
    std::filesystem::remove(settings.Dir().File("tgtgt.key"));
    // A folder cannot be read as a file by anyone, whereas taking away permissions would not stop
    // a test that runs as root.
    std::filesystem::create_directory(settings.Dir().File("tgtgt.key"));
    ASSERT_TRUE(ReachLogin());
    EXPECT_EQ(StarCount(), 0);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("tgtgt.key cannot be read")));

    std::filesystem::remove(settings.Dir().File("tgtgt.key"));
    settings.Dir().Write("tgtgt.key", key);
    // Logging in with another account saves the list again. The password of 10002, hidden in this
    // run, must survive that.
    SubmitLogin(kAccount, kPassword);
    ASSERT_TRUE(AwaitScene(kSelectGameSceneTag));
    Quit();
    ASSERT_TRUE(ReachLogin());
    EXPECT_EQ(FieldText("login_input_uin"), kAccount);
    TapWidget("login_pulldown");
    // The account used last stands first, so 10002 has moved to row 1. Its four stars are the
    // "abcd" saved at the beginning.
    stage.Tap(Row(1));
    EXPECT_EQ(FieldText("login_input_uin"), "10002");
    EXPECT_EQ(StarCount(), 4);
}

TEST_F(LoginTest, AStartFromTheHallLogsInWithItsDataAndLeavesForTheHall) {
    // The hall's data has to be in place before Launch, which then logs in without a tap.
    StartFromHall();
    Launch();
    ASSERT_TRUE(AwaitScene(kSelectGameSceneTag));
    EXPECT_EQ(settings->getPlayerOnlineUIN(0), rig.kUin);
    EXPECT_FALSE(IsShown("hall_btn"));
    EXPECT_FALSE(JNIInterface::isUseHallDataLogin()) << "the data is used once";
    SavedAccounts saved;
    saved.Load();
    // The account is listed, but without its password being remembered, as the player typed none
    // here.
    EXPECT_FALSE(saved.Entries().at(0).remember);

    // After a start from the hall, leaving the lobby does not go to the login screen but asks
    // about returning to the hall. Both the button and the key ask, and agreeing ends the game.
    TapWidget("back");
    AnswerBox(kBoxBackToHall, BoxAnswer::Second);
    EXPECT_FALSE(engine::Director::Shared().IsEnding());
    stage.PressBack();
    AnswerBox(kBoxBackToHall);
    EXPECT_TRUE(engine::Director::Shared().IsEnding());
}

}  // namespace
