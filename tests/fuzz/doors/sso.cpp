// Frames of the access server, from their heads through the tagged bodies to each business's decoder, and the blocks
// that the server seals inside them. The first step picks the business and is a frame; each later one is a frame or the
// plain blocks of a login. A frame goes without its length, and its body may be plain.
#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/clock.h"
#include "common/md5.h"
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

const _tagLumoUin kAccount{AccountKind::Number, known::kNumber};

// A step after the first.
enum class SsoStep : uint8_t {
    Frame,
    // A byte whose lowest bit picks the second success code, the key block's length (two bytes), the key block and
    // the ticket block, all plain. They go out in the business's own recorded reply, sealed as the server seals them.
    LoginBlocks,
    Count,
};

// The tags of the security header.
enum HeaderTag { kResultTag = 5, kTicketBlockTag, kKeyBlockTag };
constexpr int kAppTicketType = 13;
constexpr size_t kKeySize = 16;

std::string Digest(std::string_view bytes) {
    return std::string(common::AsText(common::Md5::Of(bytes)));
}

// Of the account's password hash and number.
std::string PasswordKey() {
    return Digest(
        common::AsText(common::ByteWriter().Text(known::PasswordHash()).U64(std::stoul(known::kNumber)).View()));
}

// The key block opens under the password key, and its first sixteen bytes are the ticket block's key (zeros without
// a key block).
std::string TicketKey(std::string_view keys) {
    std::string key(keys.substr(0, kKeySize));
    key.resize(kKeySize);
    return key;
}

struct LoginBlocks {
    bool alsoOk = false;
    std::string keys;
    std::string tickets;
};

LoginBlocks ReadBlocks(common::ByteView data) {
    common::ByteReader in(data);
    LoginBlocks blocks{.alsoOk = (in.U8() & 1) != 0};
    const size_t keysSize = in.U16();
    blocks.keys = in.Text(std::min(keysSize, in.Remaining()));
    blocks.tickets = common::AsText(in.TakeRest());
    return blocks;
}

common::Bytes WriteBlocks(const LoginBlocks& blocks) {
    return common::ByteWriter()
        .U8(blocks.alsoOk)
        .U16(blocks.keys.size())
        .Text(blocks.keys)
        .Text(blocks.tickets)
        .ToBytes();
}

template <class Kind>
BusinessPtr Plain() {
    return std::make_shared<Kind>(kAccount);
}

BusinessPtr Login() {
    return std::make_shared<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
}

// For the hall's tickets and the game's, as the engine's facade asks.
BusinessPtr ExchangeToken() {
    auto business = std::make_shared<CBusinessExchangeToken>(kAccount, _tagCustomSigReqInfo{});
    kel::UniPacket request;
    PutRecord(request, Security::AppidList{.appIds = {kZepHallAppId, kZepGameAppId}});
    business->SetRequestPacket(request);
    return business;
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

// The server seals each app ticket block under the digest of the inner ticket: the login's, or else the one that the
// business started with.
std::string InnerTicket(const CSecurityBusinessBase& business) {
    const std::string& innerTicket = business.GetAuthData().innerTicket;
    return innerTicket.empty() ? known::kInnerTicket : innerTicket;
}

// The seeds hold the app ticket blocks plain, so that their mutants are read behind the cipher.
void OpenAppTickets(test::AccessReply& reply) {
    const auto signatures = reply.attributes.find("RespondCustomSig");
    if (signatures == reply.attributes.end()) return;
    for (test::WireValue& entry : signatures->second.value.fields[2].items) {
        std::string& block = entry.fields[3].bytes;
        if (entry[0].number == kAppTicketType) block = test::Decipher(block, Digest(known::kInnerTicket)).value();
    }
}

// What the login strategy makes of the signatures. A block that does not open is taken as plain and sealed here.
void ReadTickets(const CSecurityBusinessBase& business) {
    ornith::ZepTickets tickets{.m_oSigs = business.GetCustomSigInfo(), .m_oZepData = {.a2 = InnerTicket(business)}};
    const std::string key = Digest(tickets.m_oZepData.a2);
    for (_tagCustomSignature& entry : tickets.m_oSigs.signatures) {
        if (entry.type == kAppTicketType && !test::Decipher(entry.signature, key)) {
            entry.signature = test::Encipher(entry.signature, key);
        }
    }
    tickets.OpenTicketBlocks();
    tickets.GetHallEncryptData(1);
    tickets.GetGameCryptData(1, {.nickname = tickets.GetA8()});
}

class Sso final : public Door, private MNetwork::INetworkSendable {
public:
    Sso() {
        m_time.now = common::UnixSeconds();
        for (const bool wantsPictures : {false, true}) RecordReplies(wantsPictures, m_replies);
    }

    void Feed(common::ByteView input) override {
        const Steps steps = SplitSteps(input);
        if (steps.empty()) return;
        const BusinessPtr business = Start(steps.front());
        const test::AccessReply* granted = Granted(steps.front().kind % std::size(kBusinesses));
        Receive(*business, steps.front().data);
        for (const Step& step : std::span(steps).subspan(1)) {
            if (step.As<SsoStep>() == SsoStep::Frame) {
                Receive(*business, step.data);
            } else if (granted) {
                Receive(*business, Sealed(*granted, ReadBlocks(step.data)));
            }
        }
        if (const auto* security = dynamic_cast<CSecurityBusinessBase*>(business.get())) ReadTickets(*security);
        business->ReleaseChain();
    }

    // Every business meets every reply that bears its command, so that a picture code meets those of a login.
    std::vector<common::Bytes> Seeds() override {
        std::vector<common::Bytes> seeds;
        for (uint8_t kind = 0; kind < std::size(kBusinesses); ++kind) {
            for (const test::AccessReply& reply : m_replies) {
                if (reply.command != kBusinesses[kind]()->GetServiceCmd()) continue;
                seeds.push_back(JoinSteps(Steps{MakeStep(kind, Frame(reply))}));
            }
        }
        for (uint8_t kind = 0; kind < std::size(kBusinesses); ++kind) {
            const test::AccessReply* granted = Granted(kind);
            if (!granted || HeaderBlob(*granted, kKeyBlockTag).empty()) continue;
            const LoginBlocks blocks = Opened(*granted);
            const LoginBlocks withoutKeys{.alsoOk = true, .tickets = blocks.tickets};
            seeds.push_back(JoinSteps(Steps{MakeStep(kind), MakeStep(SsoStep::LoginBlocks, WriteBlocks(blocks))}));
            seeds.push_back(JoinSteps(Steps{MakeStep(kind), MakeStep(SsoStep::LoginBlocks, WriteBlocks(withoutKeys))}));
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

    static common::Bytes Frame(const test::AccessReply& reply) {
        const std::string frame = test::EncodeReplyFrame(reply, known::kBodyKey);
        return common::Bytes(frame.begin() + kSsoLengthSize, frame.end());
    }

    static const std::string& HeaderBlob(const test::AccessReply& reply, HeaderTag tag) {
        const auto header = reply.attributes.find("RespondHeader");
        static const std::string none;
        return header == reply.attributes.end() ? none : header->second.value[tag].bytes;
    }

    // A recorded reply with the command of this business that granted a login, if there is one.
    const test::AccessReply* Granted(size_t kind) const {
        const std::string command = kBusinesses[kind]()->GetServiceCmd();
        const auto granted = std::ranges::find_if(m_replies, [&](const test::AccessReply& reply) {
            return reply.command == command && !HeaderBlob(reply, kTicketBlockTag).empty();
        });
        return granted == m_replies.end() ? nullptr : &*granted;
    }

    static LoginBlocks Opened(const test::AccessReply& reply) {
        LoginBlocks blocks{.keys = test::Decipher(HeaderBlob(reply, kKeyBlockTag), PasswordKey()).value()};
        blocks.tickets = test::Decipher(HeaderBlob(reply, kTicketBlockTag), TicketKey(blocks.keys)).value();
        return blocks;
    }

    static common::Bytes Sealed(test::AccessReply reply, const LoginBlocks& blocks) {
        using V = test::WireValue;
        reply.Field("RespondHeader", kResultTag) = V::Number(blocks.alsoOk ? kResultAlsoOk : kResultOk);
        reply.Field("RespondHeader", kKeyBlockTag) =
            V::Blob(blocks.keys.empty() ? "" : test::Encipher(blocks.keys, PasswordKey()));
        reply.Field("RespondHeader", kTicketBlockTag) = V::Blob(test::Encipher(blocks.tickets, TicketKey(blocks.keys)));
        return Frame(reply);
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
            OpenAppTickets(replies.back());
        }
    }

    common::SteppedClock m_clock;
    test::FakeHostTime m_time;
    std::string m_sent;
    std::vector<test::AccessReply> m_replies;  // to the businesses in turn, without and with pictures
};

}  // namespace

std::unique_ptr<Door> OpenSso() {
    return std::make_unique<Sso>();
}

}  // namespace fuzz
