/*
 * Exercises the system interface against a Java host class, from version parsing and directories
 * to the questions passed on through JNI. The plain tests run without the JVM fixture and expect
 * neutral answers. HostHelperTest starts the host with a root and a save directory, and its tests
 * then set the host's state by static calls and read it back through the interface.
 * ExpectEmptyAnswers is shared by the three situations in which no call can reach the host: no
 * JVM, a foreign thread and a forgotten helper class.
 */
#include <gmock/gmock.h>

#include <thread>

#include "common/clock.h"
#include "hall/runtime/bridges/helper_bridge.h"
#include "hall/runtime/bridges/helper_call.h"
#include "hall/runtime/system/android_system_api.h"
#include "tests/support/files/temp_dir.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/log_capture.h"

namespace LxGame {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(SystemApi, PacksVersionsFromTheRight) {
    // Parts are not limited to a byte: in 1.1.513 the last part is 0x201, which joins the middle 1
    // << 8 to give 0x301 under the leading 0x010000. Of five parts the second drops out, so
    // 9.1.2.3.4 packs 9, 2, 3 and 4.
    const std::pair<const char*, uint32_t> cases[] = {
        {"1.2.3.4", 0x01020304},   {"5.0.2", 0x050002},       {"1.2", 2}, {"7", 0}, {".7", 0}, {"", 0},
        {"9.1.2.3.4", 0x09020304}, {"1.1.513-beta", 0x010301}};
    for (const auto& [text, packed] : cases) EXPECT_EQ(ParseDottedVersion(text), packed) << text;
}

TEST(SystemApi, MakesTheDirectoriesOfAPathButNotItsFile) {
    const test::TempDir dir;
    EXPECT_TRUE(SystemAPI().EnsurePathExist(dir.File("a/b/c.txt").c_str()));
    EXPECT_TRUE(SystemAPI().IsDirExist(dir.File("a/b").c_str()));
    EXPECT_FALSE(SystemAPI().IsFileExist(dir.File("a/b/c.txt").c_str()));
    // A plain file stands where a directory would be needed, so the path cannot be made.
    EXPECT_FALSE(SystemAPI().EnsurePathExist((dir.Write("plain", "") + "/sub/").c_str()));
}

TEST(SystemApi, TheTickCountFollowsTheSteppedClock) {
    common::SteppedClock clock;
    const uint32_t start = SystemAPI().GetCurrentTime();
    clock.Advance(std::chrono::seconds(5));
    // Both readings are unsigned, so the difference stays 5000 even if the counter wraps between
    // them.
    EXPECT_EQ(SystemAPI().GetCurrentTime() - start, 5000u);
}

void ExpectEmptyAnswers() {
    char text[8] = "kept";
    SystemAPI().GetSaveFilePath(text, sizeof text);
    EXPECT_FALSE(SystemAPI().Relative2AbsolutePath("a", text, sizeof text));
    // Checked after both calls, so neither the save path nor the failed conversion may touch the
    // caller's buffer.
    EXPECT_STREQ(text, "kept");
    EXPECT_EQ(SystemAPI().GetRootPath(), nullptr);
    EXPECT_EQ(SystemAPI().GetGameVersion(), 0u);
    EXPECT_EQ(SystemAPI().GetNetWorkType(), kNetworkOther);
    EXPECT_FALSE(SystemAPI().PlayVibrate());
}

TEST(SystemApi, AnswersAreEmptyWithoutAJvm) {
    ExpectEmptyAnswers();
}

class HostHelperTest : public test::JvmTest {
protected:
    HostHelperTest() {
        EXPECT_TRUE(m_helper.Call("init", "(Ljava/lang/String;Ljava/lang/String;)V", "/opt/斗地主", m_saves.Path()));
    }

    ~HostHelperTest() override {
        // The carrier is kept by the host class and would otherwise carry over into the next test.
        SetCarrier("");
        helper::ForgetHelperClass();
    }

    void SetCarrier(const char* name) { EXPECT_TRUE(m_helper.Call("setCarrier", "(Ljava/lang/String;)V", name)); }

    test::TempDir m_saves;
    test::LogCapture m_log;
    jni::Class m_helper = jni::Class::Find("com/vistro/LxSDK/LxHelper");
};

TEST_F(HostHelperTest, EveryQuestionReachesAMethodOfTheHost) {
    ISystemAPI& api = SystemAPI();
    EXPECT_EQ(SaveFilePath("a.ini"), m_saves.File("a.ini"));
    EXPECT_STREQ(api.GetRootPath(), "/opt/斗地主");
    EXPECT_STREQ(GetPackageNameJni(), "com.norvane.vistro.kestr");
    // Milliseconds since 1970 do not fit 32 bits, so both sides are cut to them and the difference
    // is read as signed. That survives a wrap: 5 - 4294967290 gives 11. A minute of drift is
    // allowed.
    EXPECT_NEAR(static_cast<int32_t>(GetCurrentTimeJni() - static_cast<uint32_t>(common::UnixSeconds() * 1000)), 0,
                60000);
    EXPECT_EQ(api.GetGameVersion(), 0x01000000u);
    EXPECT_EQ(api.GetLaunchType(), 0);
    EXPECT_EQ(api.GetAPNType(), 1);
    EXPECT_EQ(api.GetAPNTypeStr(), "wifi");
    EXPECT_EQ(api.GetHallChid(), "");
    EXPECT_TRUE(api.IsCanUseSDCard());
    EXPECT_FALSE(api.IsCanUseSIMCard());
    EXPECT_FALSE(api.PlayVibrate());
    int width = 0;
    int height = 0;
    api.GetDeviceScreenSize(width, height);
    EXPECT_EQ(std::pair(width, height), std::pair(1024, 640));
    EXPECT_NE(SystemText(&ISystemAPI::GetSystemVersion), "");
    for (const auto question : {&ISystemAPI::GetDeviceIMSI, &ISystemAPI::GetDeviceIMEI, &ISystemAPI::GetDeviceName,
                                &ISystemAPI::GetDeviceLang}) {
        EXPECT_NE(SystemText(question), "");
    }

    api.RemoveFile(m_saves.Write("old", "x").c_str());
    EXPECT_FALSE(m_saves.Has("old"));
    api.NotifyHallLoginSucc();
    api.OpenURL("http://127.0.0.1/");
    PlayVibrateJni();
    // The calls just above return nothing that is checked, so a failed one would show up in the
    // log alone.
    EXPECT_THAT(m_log.Lines(), Not(Contains(testing::AnyOf(HasSubstr("Failed"), HasSubstr("error")))));
}

TEST_F(HostHelperTest, TerminateRunsTheHostsAction) {
    const jni::Object idle = jni::Class::Find("java/lang/Thread").New("()V");
    // A FutureTask counts as done once it has run, which makes the call observable. The thread is
    // never started and serves as a Runnable that does nothing. Terminate has to run the action
    // before it returns, since the state is read right after.
    const jni::Object task = jni::Class::Find("java/util/concurrent/FutureTask")
                                 .New("(Ljava/lang/Runnable;Ljava/lang/Object;)V", idle, idle);
    ASSERT_TRUE(m_helper.Call("setTerminateAction", "(Ljava/lang/Runnable;)V", task));
    SystemAPI().Terminate();
    EXPECT_EQ(task.Call<bool>("isDone", "()Z"), true);
}

TEST_F(HostHelperTest, TheCarrierDecidesTheNetworkTypeOffWifi) {
    // An empty carrier stands for an active wifi connection, hence type 1. An unknown name such as
    // Other still gets a type of its own, 6.
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"中国联通", 2}, {"中国移动", 3}, {"中国电信", 4}, {"Other", 6}};
    for (const auto& [carrier, type] : cases) {
        SetCarrier(carrier);
        EXPECT_EQ(SystemAPI().GetNetWorkType(), type) << carrier;
        EXPECT_EQ(SystemText(&ISystemAPI::GetTelephonyCarrierName), carrier);
    }
}

TEST_F(HostHelperTest, AnswersAreCutToTheBufferAndNullIsEmpty) {
    char buffer[16];
    unsigned count = 0;
    m_helper.Call("setAccount", "(Ljava/lang/String;[B)V", "10001", common::AsBytes("0123456789abcdefghij"));
    SystemAPI().GetMd5ByteArray(buffer, sizeof buffer, count);
    // The 20 bytes are cut to the 16 of the buffer, which leaves no room for a closing zero, so
    // the text is built from the count.
    EXPECT_EQ(std::string(buffer, count), "0123456789abcdef");
    EXPECT_EQ(SystemAPI().GetAccount(), "10001");
    // Text does get its closing zero: of five bytes four are left for "/opt", and the cut still
    // counts as success.
    EXPECT_TRUE(SystemAPI().Relative2AbsolutePath("file", buffer, 5));
    EXPECT_STREQ(buffer, "/opt");

    m_helper.Call("setAccount", "(Ljava/lang/String;[B)V", jobject{}, jobject{});
    SystemAPI().GetMd5ByteArray(buffer, sizeof buffer, count);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(SystemAPI().GetAccount(), "");
}

TEST_F(HostHelperTest, CallsThatCannotBeMadeGiveEmptyAnswers) {
    EXPECT_FALSE(helper::AskInt("NoSuchMethod"));
    EXPECT_THAT(m_log.Lines(), Contains("libcorehelpjni: Failed to find static method id of NoSuchMethod"));
    // A new native thread is not attached to the JVM, so the calls fail there although the helper
    // class is known.
    std::thread(ExpectEmptyAnswers).join();

    m_helper.Call("setCarrier", "(Ljava/lang/String;)V", jobject{});
    EXPECT_FALSE(helper::AskFlag("IsWifiActive").has_value()) << "the method throws";

    // Comes last, because no question reaches the host after it.
    helper::ForgetHelperClass();
    ExpectEmptyAnswers();
}

}  // namespace
}  // namespace LxGame
