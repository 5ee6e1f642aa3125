// The real manager and connection, with the access server at the far end.
#pragma once

#include "common/clock.h"
#include "service/business/manager/business_manager.h"
#include "service/transport/network/network.h"
#include "tests/service/business/report_log.h"
#include "tests/support/access/access_server.h"
#include "tests/support/clocks/fake_host_time.h"
#include "tests/support/files/fresh_config.h"
#include "tests/support/net/loopback_socket.h"

namespace test {

class OnlineFixture : public testing::Test {
protected:
    static constexpr int32_t kAppId = 100;
    inline static const _tagLumoUin kAccount{AccountKind::Number, known::kNumber};

    OnlineFixture() {
        time.now = common::UnixSeconds();
        network.UpdateSso({{.host = "localhost", .port = server.Port()}});
        manager.SetSsoSystemInfo({.appId = kAppId, .deviceId = "device"});
    }

    ~OnlineFixture() override {
        network.Stop();
        manager.StopAllThread();
        EXPECT_TRUE(reports.Empty()) << "a report that the test did not expect";
    }

    // Alters every reply from now on.
    void Amend(std::function<void(AccessReply&)> change) {
        server.Script([&](AccessScript& script) {
            script.amend = [change](const AccessRequest&, AccessReply& reply) { change(reply); };
        });
    }

    void AnswerWith(int result) {
        Amend([result](AccessReply& reply) { reply.Field("RespondHeader", 5) = WireValue::Number(result); });
    }

    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> Run(const Arguments&... arguments) {
        auto business = reports.Make<Kind>(arguments...);
        manager.AddBusiness(business);
        return business;
    }

    AccessRequest LastRequest(std::string_view command) {
        const std::vector<AccessRequest> requests = server.AwaitRequests(command);
        return requests.empty() ? AccessRequest{} : requests.back();
    }

    FakeHostTime time;
    FreshConfig store;
    AccessServer server;
    ReportLog reports;
    LoopbackSocket socket;
    MNetwork::CNetwork network{&socket};
    Business::CBusinessManager manager{&network};
};

}  // namespace test
