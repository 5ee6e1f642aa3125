// Launch, background and foreground, and the activity's native methods.
#include "game/hub/net_manager.h"
#include "tests/support/practice/app_fixture.h"
#include "ui/shell/app/shell_application.h"

namespace {

// Starts the whole application through the activity's entry points and moves it between the
// screens, the background and the foreground. The bean count serves as a probe for whether the hub
// is running.
class ApplicationTest : public test::AppTest {
protected:
    static jni::Class Activity() { return jni::Class::Find("com/norvane/vistro/kestr/kestr"); }

    // While the hub is paused the hall holds back what arrives, so a new bean count stays unheard.
    void AskForBeans(int64_t beans) {
        // Changes the amount on the account's side first; the game learns of it only through the
        // reply to the request.
        rig.Account().beans = beans;
        VADNetManager::sharedNetManager()->RequestMoneyByUserID(rig.kUin);
    }
    int64_t KnownBeans() { return settings->getPlayerOnlineMoney(0); }
};

TEST_F(ApplicationTest, StartsTheMusicAfterTheVideoAndShowsTheLoginAfterASecond) {
    Launch();
    EXPECT_EQ(stage.SoundsPlayed(), std::vector<std::string>{"bg_wait.ogg"});
    // The two steps of 0.9 and 0.2 seconds lie on either side of the one-second mark.
    stage.StepSeconds(0.9);
    EXPECT_EQ(CurrentScene(), kSplashSceneTag);
    Screenshot("splash");
    stage.StepSeconds(0.2);
    EXPECT_EQ(CurrentScene(), kLoginSceneTag);
}

TEST_F(ApplicationTest, TheNativesAnswerBeforeThereIsAnApplication) {
    // Launch has not been called, so these calls meet no application and must still return; the
    // finished video then starts no music.
    EXPECT_EQ(Activity().Call<int>("nativeGetChannel", "()I"), 2005);
    EXPECT_TRUE(Activity().Call("nativeOnVideoFinish", "()V"));
    stage.StepFrames();
    EXPECT_EQ(stage.SoundsPlayed(), std::vector<std::string>{});
}

TEST_F(ApplicationTest, ASecondSurfaceRestoresThePicturesAndLaunchesNothing) {
    ASSERT_TRUE(ReachLogin());
    const ShellApplication* first = ShellApplication::Current();
    int notices = 0;
    engine::NotificationCenter::Shared().Observe(this, "event_come_to_foreground", [&](engine::Object*) { ++notices; });
    stage.Draw();

    // Repeats the renderer's start with the application already running. One notice, the same
    // application object and an unchanged scene show that nothing was launched twice.
    EXPECT_TRUE(jni::Class::Find("com/norvane/vistro/kestr/GameRenderer").Call("nativeInit", "(II)V", 1024, 640));
    stage.StepFrames(2);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(ShellApplication::Current(), first);
    EXPECT_EQ(CurrentScene(), kLoginSceneTag);
    EXPECT_TRUE(stage.Draw());
}

TEST_F(ApplicationTest, TheHubResumesHalfASecondAfterTheLastReturnToTheForeground) {
    ASSERT_TRUE(LogIn());
    ShellApplication& application = *ShellApplication::Current();
    application.OnBackground();
    EXPECT_FALSE(engine::Director::Shared().IsLoopRunning());
    AskForBeans(4321);

    application.OnForeground();
    stage.StepSeconds(0.4);
    // Restarts the half second. By the check below, 0.8 seconds have passed since the first return
    // but only 0.4 since this one; the last step makes that 0.7, and the held reply gets through.
    application.OnForeground();
    stage.StepSeconds(0.4);
    EXPECT_NE(KnownBeans(), 4321);
    stage.StepSeconds(0.3);
    EXPECT_EQ(KnownBeans(), 4321);
}

TEST_F(ApplicationTest, GoingBackToTheBackgroundDropsThePendingResume) {
    ASSERT_TRUE(LogIn());
    ShellApplication& application = *ShellApplication::Current();
    application.OnBackground();
    AskForBeans(4321);
    application.OnForeground();
    // Stops short of the half second, so the resume is still pending when the background comes
    // again.
    stage.StepSeconds(0.4);
    application.OnBackground();

    engine::Director::Shared().StartLoop();  // Lets a resume that was left pending come due.
    stage.StepSeconds(2);
    EXPECT_NE(KnownBeans(), 4321);
}

}  // namespace
