// The social, messenger and hall-launch bridges against the host's real classes.
#include "hall/runtime/bridges/hall_launch_bridge.h"
#include "hall/runtime/bridges/messenger_bridge.h"
#include "hall/runtime/bridges/portability.h"
#include "hall/runtime/bridges/social_bridge.h"
#include "platform/java/main_thread_queue.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/log_capture.h"

namespace {

using Lines = std::vector<std::string>;

// A missing method or a Java exception is only logged, so the log must stay clean.
class BridgeTest : public test::JvmTest {
protected:
    // The class is looked up by the parameter, because m_name is declared after host and does not
    // exist yet at that point.
    explicit BridgeTest(const std::string& name) : host(jni::Class::Find(name.c_str())), m_name(name) {}
    // Runs after the destructor of the derived fixture, so messages logged while a bridge is
    // released are caught as well.
    ~BridgeTest() override { EXPECT_EQ(m_log.Lines(), Lines{}); }

    std::string LastRequest() const {
        // The Java signature of GetInstance names its own class as the return type, so it is put
        // together from m_name.
        const jni::Object instance = host.Call<jni::Object>("GetInstance", ("()L" + m_name + ";").c_str()).value();
        return instance.Call<std::string>("lastRequest", "()Ljava/lang/String;").value();
    }

    const jni::Class host;

private:
    std::string m_name;
    test::LogCapture m_log;
};

class SocialBridgeTest : public BridgeTest, public LxGame::ILxCidrelEvent {
protected:
    // The Java class is started before the handler is set.
    SocialBridgeTest() : BridgeTest("com/vistro/CDAdapter/LxCidrel") {
        EXPECT_TRUE(host.Call("start", "()V"));
        social.SetEventHandler(this);
    }
    ~SocialBridgeTest() override {
        // The instance goes before the JNI side that it calls through.
        ReleaseLxCDuInstance();
        LxGame::ReleaseLxCidrelJni();
    }

    // Events are queued by the native call and delivered when the main thread's queue is drained.
    // The first check catches one delivered too early. The exchange empties the list, so the next
    // call sees new events alone.
    Lines Events() {
        EXPECT_EQ(events, Lines{}) << "delivered inside the native call";
        platform::DrainMainThreadQueue();
        return std::exchange(events, {});
    }
    // A null text is written out, which keeps it apart from an empty one.
    void Hear(const std::string& event, const char* text = "") { events.push_back(event + (text ? text : "(null)")); }

    void OnCidrelLogout() override { Hear("logout"); }
    void OnCidrelException() override { Hear("exception"); }
    void OnCidrelActivityWillAppear() override { Hear("appear"); }
    void OnCidrelActivityWillDisappear() override { Hear("disappear"); }
    void OnQuillPostServiceSuccess() override { Hear("post"); }
    void OnQuillPostServiceFailed(const char* text) override { Hear("post: ", text); }
    void OnRankServiceSuccess() override { Hear("rank"); }
    void OnRankServiceFailed(const char* text) override { Hear("rank: ", text); }
    void OnHonorServiceSuccess() override { Hear("honor"); }
    void OnHonorServiceFailed(const char* text) override { Hear("honor: ", text); }
    void OnMoreAppUpdated(bool updated) override { Hear(updated ? "updated" : "not updated"); }
    void OnLoginTipPressed(int tip, uint32_t uin) override { Hear(std::to_string(tip) + " " + std::to_string(uin)); }

    LxGame::ILxCidrel& social = *GetLxCDInstance();
    Lines events;
};

TEST_F(SocialBridgeTest, EveryCallReachesTheHostWithItsArguments) {
    // Beyond the signed 32-bit range: it must reach Java as 4000000000, not as a negative number.
    constexpr uint32_t kUin = 4'000'000'000;
    const int honors[] = {-1, 2};
    const jni::Object bitmap = jni::Class::Find("android/graphics/Bitmap").New("()V");
    // Each call is paired with what the host should have noted. The post returns false although
    // its request arrives. The last entry has no honors, so it must not reach the host, and the
    // request before it is still the latest.
    const std::pair<std::function<void()>, const char*> calls[] = {
        {[&] { EXPECT_TRUE(social.LaunchMainView(1)); }, "[main, 1]"},
        {[&] { EXPECT_FALSE(social.LaunchQuillpostView(bitmap.Get(), "赢了")); }, "[post, true, 赢了]"},
        {[&] { social.LaunchQuillpostViewWithScreen("look"); }, "[post screen, look]"},
        {[&] { social.LaunchInviteView(2); }, "[invite, 2]"},
        {[&] { social.LaunchHonorView(kUin); }, "[honors, 4000000000]"},
        {[&] { social.LaunchMoreAppView(3); }, "[more apps, 3]"},
        {[&] { social.UpdateRank(kUin, 4, -5); }, "[rank, 4000000000, 4, -5]"},
        {[&] { social.UpdateHonor(kUin, honors, 2); }, "[honor, 4000000000, [-1, 2]]"},
        {[&] { social.SetInvitationSMS("come"); }, "[invitation, come]"},
        {[&] { social.UpdateHonor(kUin, honors, 0); }, "[invitation, come]"},
    };
    for (const auto& [call, request] : calls) {
        call();
        EXPECT_EQ(LastRequest(), request);
    }
    EXPECT_TRUE(social.IsMainViewDisplaying());
    social.DismissMainView();
    EXPECT_FALSE(social.IsMainViewDisplaying());
    social.CheckMoreAppUpdated();
    // The order follows the calls above. The test host answers a rank or honor with the text that
    // the device does not support the function; the single honor line confirms that the empty
    // update was not sent.
    EXPECT_EQ(Events(), (Lines{"appear", "rank: 当前设备不支持此功能", "honor: 当前设备不支持此功能", "disappear",
                               "not updated"}));

    // Once the JNI side is released, a call reports failure instead of reaching for the class.
    LxGame::ReleaseLxCidrelJni();
    EXPECT_FALSE(social.LaunchMainView(1));
}

TEST_F(SocialBridgeTest, CallbacksReachTheHandlerOnlyWhileThereIsOne) {
    for (const char* name : {"nativeCidrelLogout", "nativeCidrelException", "nativeQuillPostServiceSuccess",
                             "nativeRankServiceSuccess", "nativeHonorServiceSuccess"}) {
        host.Call(name, "()V");
    }
    host.Call("nativeQuillPostServiceFailed", "(Ljava/lang/String;)V", jobject{});
    // 256 has a low byte of zero and still means updated, so the whole number is tested.
    host.Call("nativeMoreAppUpdatedCallback", "(I)V", 256);
    // The uin comes as a Java long and keeps its low 32 bits: 0x100000007 becomes 7.
    host.Call("nativeLoginTipPressedCallback", "(IJ)V", 3, int64_t{0x100000007});
    EXPECT_EQ(Events(), (Lines{"logout", "exception", "post", "rank", "honor", "post: (null)", "updated", "3 7"}));

    // The event is already queued when the instance is released. Draining the queue afterwards
    // must not deliver it to a handler whose bridge is gone.
    host.Call("nativeCidrelLogout", "()V");
    ReleaseLxCDuInstance();
    EXPECT_EQ(Events(), Lines{});
}

// The fixture is its own parser, so the texts that reach the host show which kind was asked for.
class MessengerBridgeTest : public BridgeTest, public Postrel::ITKHelperConfigParser {
protected:
    using Kind = Postrel::ShareKind;

    MessengerBridgeTest() : BridgeTest("com/vistro/TKHelper/TKHelper") {}
    ~MessengerBridgeTest() override {
        ReleaseTKHelperIns();
        Postrel::ReleaseTKHelperJni();
    }

    // Joins a letter and the number of the kind: the title for kind 0 is "t0".
    static std::string Text(const char* name, Kind kind) { return name + std::to_string(static_cast<int>(kind)); }
    std::string GetShareTitle(Kind kind, int) override { return Text("t", kind); }
    std::string GetShareDescription(Kind kind, int) override { return Text("d", kind); }
    std::string GetShareUrl(Kind kind, int) override { return Text("u", kind); }
    std::string GetSharePicture(Kind kind, int) override { return Text("p", kind); }

    Postrel::ITKHelper& helper = *GetTKHelperIns();
};

TEST_F(MessengerBridgeTest, SharesTheParsersTextsThroughAnInstalledApp) {
    // Starts the class as if the app were installed in version 42.
    host.Call("startWithApp", "(I)V", 42);
    EXPECT_TRUE(helper.IsTKInstalled() && helper.IsSupportShareToFriends());
    EXPECT_EQ(helper.GetCurrentTalvikVersion(), 42);
    // Even with the app installed there is nothing to share until a parser supplies the texts.
    EXPECT_FALSE(helper.ShareToChat() || helper.ShareToChatForResponse() || helper.ShareToFriends()) << "no parser";

    helper.RegisterConfigParser(this);
    using Helper = Postrel::ITKHelper;
    // Both chat calls ask for kind 0 and the friends call for kind 1. The response form sends no
    // picture.
    for (const auto& [call, request] : {std::pair{&Helper::ShareToChat, "[chat, t0, d0, u0, p0]"},
                                        {&Helper::ShareToChatForResponse, "[response, t0, d0, u0]"},
                                        {&Helper::ShareToFriends, "[friends, t1, d1, u1, p1]"},
                                        {&Helper::BackToTK, "[launch]"}}) {
        EXPECT_TRUE((helper.*call)());
        EXPECT_EQ(LastRequest(), request);
    }
    // The queue is drained so that anything this callback logs is seen by the check in the
    // destructor.
    EXPECT_TRUE(host.Call("nativeOnTKRequestShowContent", "()V"));
    platform::DrainMainThreadQueue();
}

TEST_F(MessengerBridgeTest, WithoutTheAppOnlyItsInstallPageIsOfUse) {
    helper.RegisterConfigParser(this);
    // A parser alone is not enough: the Java class must have started before a call can reach it.
    EXPECT_FALSE(helper.ShareToChat()) << "the class has not announced itself";
    host.Call("start", "()V");
    // Started without the app, sharing and switching to it fail, while the install page below
    // still opens.
    EXPECT_FALSE(helper.IsTKInstalled() || helper.ShareToFriends() || helper.BackToTK());
    helper.OpenTKDownloadPage();
    EXPECT_EQ(LastRequest(), "[install]");
}

class HallLaunchBridgeTest : public BridgeTest {
protected:
    HallLaunchBridgeTest() : BridgeTest("com/vistro/LxLoginAdapter/JNIInterface") {}
    ~HallLaunchBridgeTest() override {
        // A plain start clears the mark that the hall launched the game, so the next test does not
        // inherit it.
        host.Call("start", "()V");
        JNIInterface::Release();
    }

    void StartFromHall(const common::Bytes& data) {
        // The account is wider than 32 bits on purpose. The test reads it back as 7, its low half.
        host.Call("startFromHall", "(JLjava/lang/String;[B)V", int64_t{0x100000007}, "渠道", data);
    }
};

TEST_F(HallLaunchBridgeTest, TheHallsDataIsUsedOnlyWhenItStartedTheGameAndLeftSome) {
    StartFromHall({1, 2});
    EXPECT_TRUE(JNIInterface::isUseHallDataLogin());
    EXPECT_EQ(JNIInterface::getByteArrayFromHall(7), (common::Bytes{1, 2}));
    EXPECT_EQ(JNIInterface::getMAccount(), 7u);
    EXPECT_EQ(JNIInterface::getChidJNI(), "渠道");
    JNIInterface::notifyHallLoginSuc();

    // The hall started the game but left no data, so the two questions get different answers: a
    // hall login, yes, but none with its data.
    StartFromHall({});
    EXPECT_FALSE(JNIInterface::isUseHallDataLogin());
    EXPECT_TRUE(JNIInterface::isUseHallLogin);

    host.Call("start", "()V");
    EXPECT_FALSE(JNIInterface::isUseHallDataLogin());
    EXPECT_FALSE(JNIInterface::isUseHallLogin);
    // There is no data left to log in with, so all that is checked is that the call logs nothing.
    JNIInterface::loginWithHallData();
}

TEST(PortabilityTest, TextsAreHeldToTheirBuffers) {
    // Of 300 characters 255 are kept.
    setResourcePath(std::string(300, 'x').c_str());
    EXPECT_EQ(getResourcePath(), std::string(255, 'x'));
    // Room for three characters and the closing zero.
    char version[4];
    GetBundleVersion(version, sizeof version);
    EXPECT_STREQ(version, "0.2");
    EXPECT_TRUE(isResourcePath("Data/a"));
    // The prefix is compared with its case, and a path shorter than the prefix does not match.
    EXPECT_FALSE(isResourcePath("data/a") || isResourcePath("Dat"));
}

}  // namespace
