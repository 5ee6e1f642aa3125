// The login strategy against the host's real LxLoginManager.
#include "hall/runtime/login/account_sdk_login.h"

#include <fcntl.h>
#include <openssl/sha.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/md5.h"
#include "hall/api/login/account_info.h"
#include "hall/api/login/remembered_accounts.h"
#include "platform/java/main_thread_queue.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/jvm/account_sdk.h"
#include "tests/support/jvm/jvm.h"

namespace LxGame {
namespace {

constexpr const char* kManagerClass = "com/vistro/LxLoginAdapter/LxLoginManager";
// The host's text for a wrong account or password, behind the prefix that AuthFailure puts before
// it. The next constant is its request to enter a password.
constexpr const char* kWrongPassword = "failure: 帐号或密码错误，请重新输入";
constexpr const char* kNoPassword = "failure: 请输入密码";

class AccountSdkLoginTest : public test::JvmTest, public test::HallServices, public IAuthEventHandler {
protected:
    AccountSdkLoginTest() { Restart("secret"); }
    // Lets go of the strategy before the manager it works against.
    ~AccountSdkLoginTest() override {
        ReleaseVSLogin();
        login_manager::Release();
    }

    // Starts the manager again on the same directory, so stored accounts survive while the account
    // state in memory is cleared. The strategy is released first, so the pointer has to be fetched
    // and the handler set anew.
    void Restart(const std::string& secret) {
        ReleaseVSLogin();
        account = {};
        EXPECT_TRUE(jni::Class::Find(kManagerClass)
                        .Call("start", "(Ljava/lang/String;Ljava/lang/String;)V", saveDir.Path(), secret));
        login = GetVSLoginInstance();
        login->SetAuthEventHandler(this);
    }

    // Waits for the answer to one attempt and clears it for the next. The answer has to come
    // through the main thread's queue, so one that is already there on entry counts as an error.
    std::string Outcome() {
        EXPECT_EQ(outcome, "") << "answered inside the call";
        EXPECT_TRUE(DrainUntil([&] { return !outcome.empty(); }));
        return std::exchange(outcome, "");
    }
    std::string Login(const char* number, const char* password, uint32_t flags = kLoginPasswordTyped) {
        EXPECT_TRUE(login->Login(number, password, flags));
        return Outcome();
    }

    void ConnectRet(bool) override {}
    // Appends, as the other callbacks do. Two answers to one attempt would run together into a
    // text that matches no expectation.
    void AuthSuccess(bool verifyShown) override { outcome += verifyShown ? "success after a code" : "success"; }
    void AuthFailure(bool, const char* text, bool) override { outcome += std::string("failure: ") + text; }
    void AuthVerifyCode(const VerifyCodeData* data) override {
        outcome += "picture";
        picture.assign(data->picture, data->picture + data->length);
    }

    CDUserAccountInfo& account = *CDUserAccountInfo::GetInstance();
    IVSLogin* login = nullptr;
    std::string outcome;
    common::Bytes picture;
};

TEST_F(AccountSdkLoginTest, LeavesASessionKeyThatFollowsFromTheSecretAndTheSignature) {
    ASSERT_EQ(Login("10001", "密码"), "success");
    ILumoSelfInfo& self = *login->GetLumoSelfInfo();
    EXPECT_EQ(self.GetUIN(), 10001u);
    EXPECT_EQ(self.GetAppID(), 1321551);
    EXPECT_EQ(account.m_passwordDigest, common::Md5::Of(std::string_view("密码")));

    common::Bytes hashed = {'s', 'e', 'c', 'r', 'e', 't'};
    // Room for the six bytes of the secret followed by the 32 of the signature, which is copied in
    // directly behind it. The session key must be the first 16 bytes of the SHA-256 over all 38.
    hashed.resize(6 + 32);
    ASSERT_EQ(self.GetSignature(&hashed[6], 32), 32);
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(hashed.data(), hashed.size(), digest);
    EXPECT_TRUE(std::ranges::equal(account.m_sessionKey, std::span(digest).first(16)));
}

TEST_F(AccountSdkLoginTest, AnAccountKeepsItsFirstPasswordAndItsSignatureAcrossARestart) {
    // No account exists yet, so this first login creates it with the password given.
    EXPECT_EQ(Login("10001", "first", kLoginPasswordTyped | kLoginRememberPassword), "success");
    EXPECT_EQ(saveDir.Read("accounts/10001").find("first"), std::string::npos);
    Restart("another secret");
    EXPECT_EQ(Login("10001", "second"), kWrongPassword) << "a typed password comes before the signature";
    // The password is a placeholder and is not flagged as typed, so the remembered signature
    // decides. It stays valid although the secret has changed.
    EXPECT_EQ(Login("10001", "******", kLoginRememberPassword), "success");

    _tagAuthRemeberInfo record{.uin = 10001};
    ASSERT_TRUE(GetAuthRemeberUserInfoInstance()->GetUserRemeberInfo(&record));
    // One flipped bit makes the signature wrong. The login fails although "first" is the right
    // password, because a signature that is present is not backed up by the password.
    record.signature[0] ^= 1;
    GetAuthRemeberUserInfoInstance()->AddUserRemeberInfo(&record);
    EXPECT_EQ(Login("10001", "first", 0), "failure: 登录已过期，请重新输入密码");
    record.signatureLength = 0;
    GetAuthRemeberUserInfoInstance()->AddUserRemeberInfo(&record);
    EXPECT_EQ(Login("10001", "first", 0), "success") << "without a signature the password is used";
}

TEST_F(AccountSdkLoginTest, RefusesWhatIsNoAccountADamagedAccountAndEverythingWithoutASecret) {
    // Below the limit, empty, a path instead of a number, and 2^32, which is one more than 32 bits
    // hold.
    for (const char* number : {"9999", "", "../10001", "4294967296"}) {
        EXPECT_EQ(Login(number, "password"), "failure: 请输入10000以上的数字帐号") << number;
    }
    // 10000 is the lowest number accepted: it passes the number check and fails only on the
    // damaged file.
    saveDir.Write("accounts/10000", "damaged");
    EXPECT_EQ(Login("10000", "password"), "failure: 无法读写帐号资料");

    const std::string fifo = saveDir.File("accounts/10002");
    // Opening a FIFO for reading normally blocks until a writer comes. A login that did so would
    // hang, where a failure is expected.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Avoids the Login helper, whose wait would give up without releasing a reader that is stuck.
    EXPECT_TRUE(login->Login("10002", "password", kLoginPasswordTyped));
    if (!DrainUntil([&] { return !outcome.empty(); })) {
        ::close(::open(fifo.c_str(), O_RDWR | O_NONBLOCK));  // lets the waiting read go on
        ADD_FAILURE() << "the login waits for a writer of the FIFO";
        EXPECT_TRUE(DrainUntil([&] { return !outcome.empty(); }));
    }
    EXPECT_EQ(std::exchange(outcome, ""), "failure: 无法读写帐号资料");
    Restart("");
    EXPECT_EQ(Login("10001", "password"), "failure: 练习服务器未启动");
}

// The big file is sparse, and takes no room on the disk. The link stands for an account on a disk that is not there.
TEST_F(AccountSdkLoginTest, AnAccountFileFarTooBigOrALinkToNothingIsAFailureAndIsKept) {
    const std::string big = saveDir.Write("accounts/10003", "");
    // 100 << 30 is 107374182400, the size in the message below; a proper account file has 96
    // bytes.
    std::filesystem::resize_file(big, uintmax_t{100} << 30);
    const std::string link = saveDir.File("accounts/10004");
    std::filesystem::create_symlink(saveDir.File("elsewhere/10004"), link);

    // Capturing works on the file descriptor, so it also catches what the Java side prints within
    // this process.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Login("10003", "password"), "failure: 无法读写帐号资料");
    EXPECT_EQ(Login("10004", "password"), "failure: 无法读写帐号资料");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "account store: java.io.IOException: damaged (107374182400 bytes, not 96): " + big +
                  "\naccount store: java.io.IOException: a link to nothing: " + link + "\n");
    // Refusing must leave both as they were: the file not cut short, the link not replaced.
    EXPECT_EQ(std::filesystem::file_size(big), uintmax_t{100} << 30);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(AccountSdkLoginTest, AnEmptyPasswordOnlyRenewsTheLoginOfTheAccountThatIsLoggedIn) {
    EXPECT_EQ(Login("10001", ""), kNoPassword);
    ASSERT_EQ(Login("10001", "password"), "success");
    const auto sessionKey = account.m_sessionKey;
    // An empty password is accepted because 10001 is the account logged in. With the remember flag
    // this login also leaves a signature, which the next one uses.
    EXPECT_EQ(Login("10001", "", kLoginRememberPassword), "success");
    EXPECT_EQ(Login("10001", "", kLoginRememberPassword), "success") << "now by the remembered signature";
    EXPECT_EQ(account.m_sessionKey, sessionKey);
    EXPECT_EQ(Login("10002", ""), kNoPassword);
}

TEST_F(AccountSdkLoginTest, AsksForAPictureCodeAfterThreeFailures) {
    ASSERT_EQ(Login("10001", "right"), "success");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Login("10001", "wrong"), kWrongPassword);
    // After three failures even the right password is answered with a picture first.
    ASSERT_EQ(Login("10001", "right"), "picture");
    EXPECT_TRUE(common::AsText(picture).starts_with("\x89PNG"));

    // A wrong code brings another picture and not a failure, so the attempt stays open.
    login->SendVerifyCode("no digits");
    EXPECT_EQ(Outcome(), "picture");
    const common::Bytes second = picture;
    login->RefreshVerifyCode();
    EXPECT_EQ(Outcome(), "picture");
    EXPECT_NE(picture, second);
    login->SendVerifyCode(test::OfferedCode().c_str());
    // The code alone completes the attempt; the password is not sent again. The login after it
    // succeeds without a picture.
    EXPECT_EQ(Outcome(), "success after a code");
    EXPECT_EQ(Login("10001", "right"), "success");
}

TEST_F(AccountSdkLoginTest, NoAnswerOutlivesItsAttempt) {
    // Cancels at two moments: right after the call, and once the SDK has finished but its answer
    // still waits in the main thread's queue. In both cases draining the queue must deliver
    // nothing.
    for (const bool alreadyAnswered : {false, true}) {
        login->Login("10001", "password", kLoginPasswordTyped);
        if (alreadyAnswered) test::AwaitSdk();
        login->CancelLogin();
        test::AwaitSdk();
        platform::DrainMainThreadQueue();
        EXPECT_EQ(outcome, "");
    }

    login->Login("10001", "password", kLoginPasswordTyped);
    test::AwaitSdk();
    // A new attempt replaces the one whose answer is still queued. Had that answer come through,
    // its "success" would show in the outcome, and account 10001 would be among the remembered
    // ones.
    EXPECT_EQ(Login("10002", ""), kNoPassword);
    EXPECT_EQ(GetAuthRemeberUserInfoInstance()->GetRemeberUserNum(), 0);
}

TEST_F(AccountSdkLoginTest, DoesNotStartBeforeTheHostHas) {
    login_manager::Release();
    // With the manager released the call itself reports false, so there is no outcome to wait for.
    EXPECT_FALSE(login->Login("10001", "password", kLoginPasswordTyped));
}

}  // namespace
}  // namespace LxGame
