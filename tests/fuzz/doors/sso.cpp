// Frames of the access server, from their heads through the tagged bodies to each business's decoder. The first step
// picks the business; every step is a frame without its length, whose body may be plain.
#include "common/byte_writer.h"
#include "common/clock.h"
#include "hall/runtime/login/engine/zep_tickets.h"
#include "service/business/account/register_and_search.h"
#include "service/business/config/gray_check.h"
#include "service/business/config/server_list.h"
#include "service/business/security/account_exchanges.h"
#include "service/business/security/password_login.h"
#include "service/business/security/token_exchange.h"
#include "service/business/security/verify_code.h"
#include "tests/fuzz/door.h"
#include "tests/fuzz/rig/steps.h"
#include "tests/support/access/access_services.h"
#include "tests/support/clocks/fake_host_time.h"

namespace fuzz {
namespace {

using namespace Business;
namespace known = test::known;

const _tagLumoUin kAccount{AccountKind::Number, "10001234"};

template <class Kind>
BusinessPtr Plain() {
    return std::make_shared<Kind>(kAccount);
}

BusinessPtr Login() {
    return std::make_shared<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
}

BusinessPtr ExchangeToken() {
    return std::make_shared<CBusinessExchangeToken>(kAccount, _tagCustomSigReqInfo{});
}

template <BusinessPtr (*Waiting)()>
BusinessPtr SendCode() {
    auto business = std::make_shared<CBusinessSendVerifyCode>(kAccount, known::PictureId(1), known::kPictureCode, 1, 1,
                                                              1, kLoginCommand);
    business->SetResponseBusiness(Waiting());
    return business;
}

BusinessPtr RefreshPicture() {
    auto business = std::make_shared<CBusinessRefreshVerifyPic>(kAccount, 1, 1, 1, kLoginCommand);
    business->SetRealBusiness(Login());
    return business;
}

BusinessPtr (*const kBusinesses[])() = {
    Plain<CBusinessGetServerList>,
    Plain<CBusinessNameExchangeUin>,
    Plain<CBusinessQuilletExchangeUin>,
    Plain<CBusinessZepExchangeUin>,
    Login,
    ExchangeToken,
    SendCode<Login>,
    SendCode<Plain<CBusinessNameExchangeUin>>,
    SendCode<Plain<CBusinessQuilletExchangeUin>>,
    SendCode<Plain<CBusinessZepExchangeUin>>,
    RefreshPicture,
    []() -> BusinessPtr { return std::make_shared<CBusinessGrayUinCheck>(kAccount, 1); },
    []() -> BusinessPtr { return std::make_shared<CBusinessRegisterZepAccount>(kAccount, known::kPassword); },
    []() -> BusinessPtr { return std::make_shared<CBusinessSearchZepAccount>(kAccount, "name", 1, 2); },
};

// What the login strategy makes of the signatures, taken as already deciphered.
void ReadTickets(const CSecurityBusinessBase& business) {
    const ornith::ZepTickets tickets{.m_oSigs = business.GetCustomSigInfo()};
    tickets.GetHallEncryptData(1);
    tickets.GetGameCryptData(1, {.nickname = tickets.GetA8()});
}

class Sso final : public Door, private MNetwork::INetworkSendable {
public:
    Sso() { m_time.now = common::UnixSeconds(); }

    void Feed(common::ByteView input) override {
        const Steps steps = SplitSteps(input);
        if (steps.empty()) return;
        const BusinessPtr business = Start(steps.front());
        for (const Step& step : steps) Receive(*business, step.data);
        if (const auto* security = dynamic_cast<CSecurityBusinessBase*>(business.get())) ReadTickets(*security);
        business->ReleaseChain();
    }

    // Every business meets every reply that bears its command, so that a picture code meets those of a login.
    std::vector<common::Bytes> Seeds() override {
        std::vector<test::AccessReply> replies;
        for (const bool wantsPictures : {false, true}) RecordReplies(wantsPictures, replies);
        std::vector<common::Bytes> seeds;
        for (uint8_t kind = 0; kind < std::size(kBusinesses); ++kind) {
            for (const test::AccessReply& reply : replies) {
                if (reply.command != kBusinesses[kind]()->GetServiceCmd()) continue;
                const std::string frame = test::EncodeReplyFrame(reply, known::kBodyKey);
                seeds.push_back(JoinSteps(Steps{MakeStep(kind, common::AsBytes(frame).subspan(kSsoLengthSize))}));
            }
        }
        return seeds;
    }

private:
    int Send(common::ByteView frame) override {
        m_sent = common::AsText(frame);
        return static_cast<int>(frame.size());
    }

    BusinessPtr Start(const Step& choice) {
        BusinessPtr business = choice.PickFrom(kBusinesses)();
        _tagKeyInfo keys;
        keys.innerTicket = known::kInnerTicket;
        keys.outerTicket = known::kOuterTicket;
        keys.bodyKey = known::kBodyKey;
        business->SetSsoInfoExt(keys, {});
        business->SetNetworkSender(this);
        business->Start();
        return business;
    }

    static void Receive(CBusinessBase& business, common::ByteView bytes) {
        const common::Bytes frame = common::ByteWriter().U32(kSsoLengthSize + bytes.size()).Put(bytes).ToBytes();
        CSSOData packet;
        const std::optional<size_t> head = packet.outer.deSerialize(common::AsText(bytes));
        if (head && packet.deSerialize(common::AsText(frame), *head, known::kBodyKey))
            business.OnReceiveSsoData(packet);
    }

    void RecordReplies(bool wantsPictures, std::vector<test::AccessReply>& replies) {
        test::AccessServices server;
        server.script.mobileServers = server.script.wifiServers = {{"127.0.0.1", 8080}, {"localhost", 443}};
        server.script.pictureAtExchange = server.script.pictureAtLogin = wantsPictures;
        for (uint8_t kind = 0; kind < std::size(kBusinesses); ++kind) {
            Start({kind});
            test::AccessRequest request = test::DecodeRequestFrame(m_sent, known::kBodyKey).value();
            replies.push_back(server.Answer(request));
            replies.back().cipher = test::kPlainBody;
        }
    }

    common::SteppedClock m_clock;
    test::FakeHostTime m_time;
    std::string m_sent;
};

}  // namespace

std::unique_ptr<Door> OpenSso() {
    return std::make_unique<Sso>();
}

}  // namespace fuzz
