#include <future>

#include "common/clock.h"
#include "service/business/custom_message.h"
#include "service/business/manager/business_manager.h"
#include "service/business/store/data_manager.h"
#include "tests/service/business/report_log.h"
#include "tests/support/access/access_frames.h"
#include "tests/support/clocks/fake_host_time.h"
#include "tests/support/files/fresh_config.h"

namespace test {
namespace {

using namespace Business;
using namespace std::chrono_literals;

const std::string kAccount = "12345";
const std::string kCommand = "my.command";

class StubNetwork : public MNetwork::CNetworkBase {
public:
    int Send(common::ByteView frame) override {
        const int taken = std::ssize(frame) - (sendsShort ? 1 : 0);
        if (duringSend) duringSend();
        ++sends;
        return taken;
    }
    int SetSSO(const std::string&, int) override { return 1; }
    bool Close() override { return ++closes; }
    void SetConnInfo(MNetwork::ENetwork_CONN_STATE) override {}

    using CNetworkBase::NotifyObservers;

    void Answer(int32_t seq, int32_t ssoResult = 0, const std::string& command = kCommand) {
        const std::string frame = EncodeReplyFrame(
            {.account = kAccount, .seq = seq, .ssoResult = ssoResult, .command = command, .payload = "reply"}, "");
        NotifyObservers({.frame = common::AsBytes(frame)});
    }

    std::atomic<bool> sendsShort = false;
    std::atomic<int> sends = 0;
    std::atomic<int> closes = 0;
    std::function<void()> duringSend;
};

// Asks to wait for more after every reply.
class Subscription : public CBusinessCustomMessage {
public:
    using CBusinessCustomMessage::CBusinessCustomMessage;

    bool OnReceivedBusinessData(const std::string& body) override {
        StayRunning();
        return CBusinessCustomMessage::OnReceivedBusinessData(body);
    }
};

class ManagerTest : public testing::Test {
protected:
    ~ManagerTest() override {
        manager.StopAllThread();
        EXPECT_TRUE(reports.Empty()) << "a report that the test did not expect";
    }

    BusinessPtr Make(const std::string& account = kAccount) {
        return reports.Make<CBusinessCustomMessage>(account, kCommand, "body");
    }

    // Queues the business and waits for its first send.
    BusinessPtr Sent(BusinessPtr business) {
        const int before = network.sends;
        manager.AddBusiness(business);
        EXPECT_TRUE(Eventually([&] { return network.sends > before; }));
        return business;
    }

    void Expire() {
        time.now += 30;
        manager.OnTimerProc();
    }

    // Lets the delays between sends pass until there have been so many.
    bool ResendsUntil(int count) {
        return Eventually([&] {
            clock.Advance(5s);
            return network.sends >= count;
        });
    }

    common::SteppedClock clock;
    FakeHostTime time;
    ReportLog reports;
    StubNetwork network;
    CBusinessManager manager{&network};
};

TEST_F(ManagerTest, RepliesFindTheirBusinessesBySequenceNumber) {
    const BusinessPtr first = Sent(Make());
    const BusinessPtr second = Sent(Make());
    EXPECT_EQ(second->GetSeq(), first->GetSeq() + 1);
    EXPECT_EQ(second->GetBusinessId(), first->GetBusinessId() + 1);

    network.Answer(second->GetSeq() + 1);
    network.NotifyObservers({.frame = common::AsBytes("not a frame")});
    network.Answer(second->GetSeq());
    reports.Expect(second, kResultOk);
    network.Answer(first->GetSeq(), 0, "other.command");
    reports.Expect(first, kErrorWrongCommand);
    EXPECT_TRUE(Ends(first));
}

TEST_F(ManagerTest, ObserversAreListedOnceAndErrorsGoToTheEndOfTheChain) {
    const BusinessPtr chain[] = {Make(), Make(), Make()};
    chain[0]->SetNext(chain[1]);
    chain[1]->SetNext(chain[2]);
    chain[2]->SetNext(chain[2]);
    chain[2]->AddResponseObserver({&reports, nullptr});
    chain[0]->OnBusinessCompleted(7);
    reports.Expect(chain[2], 7);
    chain[0]->OnBusinessSuccess();
    reports.Expect(chain[0], kResultOk);
    chain[2]->RemoveResponseObserver(&reports);
    chain[0]->OnBusinessCompleted(7);
}

TEST_F(ManagerTest, QuickReplyWaitsForTheSendStep) {
    const BusinessPtr business = reports.Make<Subscription>(kAccount, kCommand, "body");
    network.duringSend = [&] {
        network.Answer(business->GetSeq());
        // Time enough for a notify thread that did not wait.
        std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(reports.Empty());
    };
    Sent(business);
    reports.Expect(business, kResultOk);
    EXPECT_TRUE(Eventually([&] { return manager.PopupRunningBusiness() == business; }));
    EXPECT_EQ(business->GetState(), EBusinessState::StayRunning);
}

TEST_F(ManagerTest, SsoResultsDecideWhatBecomesOfTheBusiness) {
    FreshConfig fresh;
    CDataManager store;
    manager.SetDataManager(&store);
    const std::pair<int32_t, bool> mayLogInAfter[] = {{210, false},    {-10001, false}, {-10003, false},
                                                      {-10004, false}, {-10005, false}, {-12003, false},
                                                      {-10002, true}};
    for (const auto& [result, mayLogIn] : mayLogInAfter) {
        store.AddSimpleAccount({.account = kAccount, .mayLogIn = true});
        const BusinessPtr business = Sent(Make());
        network.Answer(business->GetSeq(), result);
        reports.Expect(business, result);
        EXPECT_EQ(store.GetSimpleAccountList().at(kAccount).mayLogIn, mayLogIn) << result;
    }

    const BusinessPtr business = Sent(Make());
    const int sends = network.sends;
    network.Answer(business->GetSeq(), -10008);
    EXPECT_TRUE(Eventually([&] { return network.sends == sends + 1; }));
    network.Answer(business->GetSeq(), 302);
    EXPECT_TRUE(Ends(business));
    EXPECT_EQ(network.closes, 1);
}

TEST_F(ManagerTest, ReplyForARefusedAccountIsNotDelivered) {
    const BusinessPtr business = Sent(Make());
    ASSERT_TRUE(Eventually([&] { return manager.GetState() == VThread::ThreadState::Paused; }));
    EXPECT_EQ(manager.GetGrayUinCheck(kAccount), GRAY_UIN_CHECK_TYPE::None);
    manager.SetGrayUinCheck(kAccount, GRAY_UIN_CHECK_TYPE::Refused);
    network.Answer(business->GetSeq());
    reports.Expect(business, kErrorGrayRefused);
}

TEST_F(ManagerTest, PushBusinessTakesUnclaimedPacketsAndSurvivesThem) {
    const BusinessPtr listener = Make();
    listener->SetStateNormal();
    manager.AddBusinessToPushCenter(listener);
    for (const int32_t result : {0, -10002, 0}) {
        network.Answer(-1, result);
        reports.Expect(listener, result);
    }
    manager.RemoveBusinessFromPushCenter(*listener);
    network.Answer(-1);
    EXPECT_TRUE(Ends(listener));
}

TEST_F(ManagerTest, BusinessExpiresWhenTheClockReachesItsDeadline) {
    const BusinessPtr business = Make();
    business->SetTimeOut(2999);
    Sent(business);
    time.now += 1;
    EXPECT_TRUE(business->TestLife());
    time.now += 1;
    manager.OnTimerProc();
    reports.Expect(business, kErrorExpired);
    network.Answer(business->GetSeq());
}

TEST_F(ManagerTest, BusinessThatCannotStartIsNotRetriedAndExpires) {
    const BusinessPtr business = Make("");
    manager.AddBusiness(business);
    EXPECT_TRUE(Eventually([&] { return business->GetError() == kErrorNoAccount; }));
    Expire();
    reports.Expect(business, kErrorExpired);
    EXPECT_EQ(network.sends, 0);
}

TEST_F(ManagerTest, OwnTimerExpiresBusinessesThatWaitWithoutANetwork) {
    CBusinessManager offline;
    const BusinessPtr business = Make();
    offline.AddBusiness(business);
    offline.AddBusiness(business);
    time.now += 30;
    clock.Advance(1s);
    reports.Expect(business, kErrorExpired);
    EXPECT_TRUE(Ends(business));
}

TEST_F(ManagerTest, SixthExpiryInSilenceClosesTheConnection) {
    const auto expire = [this](int count) {
        for (int i = 0; i < count; ++i) {
            const BusinessPtr business = Make();
            manager.MoveToRunningQueue(business);
            Expire();
            reports.Expect(business, kErrorExpired);
        }
    };
    expire(5);
    network.NotifyObservers({.error = MNetwork::kFramingError});
    expire(5);
    EXPECT_EQ(network.closes, 0);
    expire(2);
    EXPECT_EQ(network.closes, 2);
}

TEST_F(ManagerTest, ShortSendIsTriedTenTimes) {
    network.sendsShort = true;
    const BusinessPtr business = Sent(Make());
    EXPECT_TRUE(ResendsUntil(10));
    reports.Expect(business, kErrorShortSend);
    EXPECT_EQ(network.sends, 10);
}

TEST_F(ManagerTest, ResendThatGoesOutLeavesNoErrorBehind) {
    network.sendsShort = true;
    const BusinessPtr business = Sent(Make());
    network.sendsShort = false;
    EXPECT_TRUE(ResendsUntil(2));
    const auto turn = business->TakeTurn();
    EXPECT_EQ(business->GetError(), kResultOk);
}

TEST_F(ManagerTest, ExpiryCancelAndStopEachEndTheWaitToResend) {
    network.sendsShort = true;
    const BusinessPtr expired = Sent(Make());
    Expire();
    reports.Expect(expired, kErrorExpired);

    const BusinessPtr cancelled = Sent(Make());
    manager.CancelBusiness(cancelled->GetSeq());
    EXPECT_TRUE(Ends(cancelled));

    const BusinessPtr running = Sent(Make());
    const BusinessPtr waiting = Make();
    waiting->SetNext(Make());
    waiting->GetNext()->SetNext(waiting);
    manager.AddBusiness(waiting);
    manager.StopAllThread();
    EXPECT_EQ(running.use_count() + waiting.use_count(), 2);
    EXPECT_EQ(network.sends, 3);
}

TEST_F(ManagerTest, CancelDoesNotWaitForASendThatHangs) {
    std::atomic<bool> sending = false;
    std::atomic<bool> cancelled = false;
    network.duringSend = [&] {
        sending = true;
        EXPECT_TRUE(Eventually([&] { return cancelled.load(); }));
    };
    const BusinessPtr business = Make();
    const BusinessPtr next = Make();
    business->SetNext(next);
    manager.AddBusiness(business);
    EXPECT_TRUE(Eventually([&] { return sending.load(); }));
    manager.CancelBusiness(business->GetSeq());
    cancelled = true;
    EXPECT_EQ(next.use_count(), 1);
    EXPECT_TRUE(Ends(business));
}

TEST_F(ManagerTest, ObserverCanCancelTheBusinessThatReports) {
    reports.onReport = [this](CBusinessBase& business, const _tagBusinessInfo&) {
        manager.CancelBusiness(business.GetSeq());
    };
    const BusinessPtr listener = Sent(Make());
    manager.AddBusinessToPushCenter(listener);
    network.Answer(-1);
    reports.Expect(listener, kResultOk);
    EXPECT_EQ(manager.PopupRunningBusiness(), nullptr);
}

TEST_F(ManagerTest, ReplyThatRacesAnExpiryGivesOneReport) {
    struct Counter : IBusinessResponseObserver {
        void OnBusinessCompleted(CBusinessBase&, const _tagBusinessInfo&) override { ++reports; }
        std::atomic<int> reports = 0;
    } counters[20];
    for (Counter& counter : counters) {
        const auto business = std::make_shared<CBusinessCustomMessage>(kAccount, kCommand, "body");
        business->AddResponseObserver(&counter);
        Sent(business);
        const auto answer = std::async(std::launch::async, [&] { network.Answer(business->GetSeq()); });
        const auto expiry = std::async(std::launch::async, [&] { Expire(); });
        answer.wait();
        expiry.wait();
        EXPECT_TRUE(Ends(business));
        EXPECT_EQ(counter.reports, 1);
    }
}

TEST_F(ManagerTest, DeadlineCanBeSuspendedAndStartsAfreshAfterwards) {
    const BusinessPtr business = Make();
    business->StopTestLife();
    time.now += 100;
    EXPECT_TRUE(business->TestLife());
    business->StartTestLife();
    time.now += 29;
    EXPECT_TRUE(business->TestLife());
    time.now += 1;
    EXPECT_FALSE(business->TestLife());
}

class Job : public CNotifyThreadItem {
public:
    explicit Job(std::function<void()> work) : m_work(std::move(work)) {}
    void OnNotify() override { m_work(); }

private:
    std::function<void()> m_work;
};

TEST(NotifyThreadTest, ItemGoesToTheFirstShortestQueue) {
    CNotifyThreadManager threads(3);
    threads.StopAllThread();
    std::vector<CNotifyThread*> chosen;
    for (int i = 0; i < 4; ++i) {
        chosen.push_back(threads.GetIdleThread());
        threads.AddNotifyItem(std::make_unique<Job>([] { FAIL() << "a stopped thread ran an item"; }));
    }
    EXPECT_EQ(chosen, (std::vector{chosen[0], chosen[0] + 1, chosen[0] + 2, chosen[0]}));
    EXPECT_EQ(CNotifyThreadManager(0).GetIdleThread(), nullptr);
}

// Each item is queued just as the thread finds its queue empty.
TEST(NotifyThreadTest, NoItemIsStrandedByAPause) {
    std::atomic<int> done = 0;
    CNotifyThread thread;
    for (int round = 1; round <= 20; ++round) {
        thread.AddNotifyItem(std::make_unique<Job>([&] { ++done; }));
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (done < round) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    }
}

}  // namespace
}  // namespace test
