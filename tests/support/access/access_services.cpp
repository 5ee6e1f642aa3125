#include "tests/support/access/access_services.h"

#include <utility>

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/clock.h"
#include "common/md5.h"
#include "common/strings.h"

namespace test {
namespace {

using namespace known;
using common::AsText;
using V = WireValue;

enum SecurityCommand { kSendCode = 1, kRefreshPicture = 2, kQuillet = 8, kNameExchange = 13, kLogin = 14, kZep = 19 };
enum SecurityHeaderTag { kRequestId = 2, kAccountText, kVerifyValue, kResult, kTicketBlock, kKeyBlock };
enum SignatureType { kMiniA2Type = 1, kA8Type = 3, kAppTicketType = 13 };

constexpr int kBadRequest = 255;
constexpr int kClockToleranceSeconds = 60;
constexpr int kFirstVerifyValue = 9000;
const std::string kSecurity = "Security";
const std::string kAccountServer = "SecurityAccountServer";
const std::string kBlockKey = "sixteen-byte-key";

std::string TextOf(const common::ByteWriter& writer) {
    return std::string(AsText(writer.View()));
}

std::string Digest(std::string_view bytes) {
    return std::string(AsText(common::Md5::Of(bytes)));
}

std::string PasswordKey() {
    return Digest(TextOf(common::ByteWriter().Text(PasswordHash()).U64(std::stoul(kNumber))));
}

std::string Credentials(int64_t time) {
    common::ByteWriter block;
    block.U16(1).U32(0).U32(1).U32(16).U32(0).U64(std::stoul(kNumber)).U32(time).Zeros(5);
    return TextOf(block.Text(PasswordHash()).Zeros(18));
}

void PutSecurityHeader(const AccessRequest& request, AccessReply& reply) {
    const V& asked = request["RequestHeader"];
    reply.Put(kSecurity, "RespondHeader",
              {{0, V::Number(1)},
               {1, asked[1]},
               {kRequestId, asked[2]},
               {kAccountText, V::Text(kNumber)},
               {kVerifyValue, V::Number(0)},
               {kResult, V::Number(0)},
               {kTicketBlock, V::Blob("")},
               {kKeyBlock, V::Blob("")},
               {8, V::Number(0)}});
}

void PutAccountHeader(const AccessRequest& request, AccessReply& reply) {
    const V& asked = request["RequestHeader"];
    reply.Put(kAccountServer, "RespondHeader",
              {{0, V::Number(1)},
               {1, asked[1]},
               {2, asked[2]},
               {3, asked[4]},
               {4, V::Number(0)},
               {kResult, V::Number(0)},
               {6, V::Text("")}});
}

void SetResult(AccessReply& reply, int result) {
    reply.Field("RespondHeader", kResult) = V::Number(result);
}

V Signature(SignatureType type, const std::string& bytes) {
    return V::Struct({{0, V::Number(type)}, {1, V::Number(0)}, {2, V::Number(0)}, {3, V::Blob(bytes)}});
}

void PutSignatures(AccessReply& reply, std::vector<V> signatures) {
    reply.Put(kSecurity, "RespondCustomSig",
              {{0, V::Number(11)}, {1, V::Number(12)}, {2, V::List(std::move(signatures))}, {3, V::Blob("reserve")}});
}

void GrantExchange(AccessReply& reply, const std::string& replyName) {
    reply.Put(kSecurity, replyName,
              {{0, V::Blob("")},
               {1, V::Text("")},
               {2, V::Text("")},
               {3, V::Blob("")},
               {4, V::Blob(kExchangeData)},
               {5, V::Blob("")}});
}

V ServerList(const std::vector<ListedServer>& servers) {
    V list = V::List({});
    for (const auto& [host, port, protocol, flag] : servers) {
        list.items.push_back(
            V::Struct({{1, V::Text(host)}, {2, V::Number(port)}, {3, V::Number(protocol)}, {4, V::Number(flag)}}));
    }
    return list;
}

V AccountInfo(const std::string& name, int number) {
    return V::Struct({{0, V::Text(name)}, {1, V::Text("second")}, {2, V::Blob("third")}, {3, V::Number(number)}});
}

}  // namespace

std::string known::PasswordHash(std::string_view password) {
    return Digest(password);
}

std::string known::Picture(int number) {
    return "picture " + std::to_string(number);
}

std::string known::PictureId(int number) {
    return "id " + std::to_string(number);
}

std::string known::AppTicket(uint32_t appId) {
    return "ticket of " + std::to_string(appId);
}

std::string known::AppTicketKey(uint32_t appId) {
    return common::Format("key-%012u", appId);
}

AccessReply AccessServices::Answer(AccessRequest& request) {
    using Service = void (AccessServices::*)(const AccessRequest&, AccessReply&);
    static const std::map<std::string, Service> kServices = {
        {"ConfigService.ClientReq", &AccessServices::ListServers},
        {"GrayUinPro.Check", &AccessServices::CheckGray},
        {"login.auth", &AccessServices::Authorize},
        {"login.chgTok", &AccessServices::ExchangeToken},
        {"account.reg", &AccessServices::Register},
        {"account.search", &AccessServices::Search},
    };
    AccessReply reply{
        .cipher = request.cipher, .account = request.account, .seq = request.seq, .command = request.command};
    if (const auto service = kServices.find(request.command); service != kServices.end()) {
        DecodeRequestPacket(request);
        (this->*service->second)(request, reply);
    } else {
        reply.payload = "echo:" + request.payload;
    }
    if (script.amend) script.amend(request, reply);
    return reply;
}

void AccessServices::ListServers(const AccessRequest& request, AccessReply& reply) {
    reply.attributes["iCmdType"] = {.type = "int32", .value = request["iCmdType"]};
    reply.Put("KLumoConfig", "GetServerListResV2",
              {{1, V::Number(1)},
               {2, ServerList(script.mobileServers)},
               {3, ServerList(script.wifiServers)},
               {4, V::Number(script.listTime)}});
}

void AccessServices::CheckGray(const AccessRequest&, AccessReply& reply) {
    reply.attributes["res"] = {"KLumoConfig.GrayUinCheckResp", V::Struct({{1, V::Number(script.grayResult)}})};
}

void AccessServices::Authorize(const AccessRequest& request, AccessReply& reply) {
    PutSecurityHeader(request, reply);
    switch (request.HeaderCommand()) {
        case kNameExchange:
        case kQuillet: return ExchangeAccount(request, reply, "ResponseNameExchangeUin");
        case kZep: return ExchangeAccount(request, reply, "ResponseZepAccountExchangeUin");
        case kLogin: return LogIn(request, reply);
        case kSendCode:
        case kRefreshPicture: return AnswerChallenge(request, reply);
        default: return SetResult(reply, kBadRequest);
    }
}

void AccessServices::ExchangeAccount(const AccessRequest& request, AccessReply& reply, const std::string& replyName) {
    const std::string& account = request["RequestHeader"][4].bytes;
    if (account != kName && account != kNumber) return SetResult(reply, kUnknownAccount);
    if (script.pictureAtExchange) return ShowPicture(request, reply, replyName);
    GrantExchange(reply, replyName);
}

void AccessServices::LogIn(const AccessRequest& request, AccessReply& reply) {
    const int64_t clientTime = request["RequestGetServerTime"][0].number;
    const int64_t serverTime = common::UnixSeconds() + script.clockAheadSeconds;
    if (request["RequestHeader"][4].bytes != kNumber) return SetResult(reply, kUnknownAccount);
    if (Decipher(request["RequestAuthZylogin"][0].bytes, PasswordKey()) != Credentials(clientTime)) {
        reply.Put(kSecurity, "RespondAuth", {{1, V::Blob("")}, {2, V::Text("wrong password")}, {3, V::Text("")}});
        return SetResult(reply, kWrongPassword);
    }
    if (std::abs(serverTime - clientTime) > kClockToleranceSeconds) {
        reply.Put(kSecurity, "RespondGetServerTime", {{0, V::Number(clientTime)}, {1, V::Number(serverTime)}});
        return SetResult(reply, kClockWrong);
    }
    if (script.pictureAtLogin) return ShowPicture(request, reply, "ResponseAuthZylogin");
    GrantLogin(reply);
}

void AccessServices::GrantLogin(AccessReply& reply) {
    script.ticketsRevoked = false;
    common::ByteWriter tickets;
    tickets.U32(4 + kOuterTicket.size()).Text(kOuterTicket).Text(kBodyKey.substr(0, 4)).Text(kListTicket);
    reply.Field("RespondHeader", kTicketBlock) = V::Blob(Encipher(TextOf(tickets), kBlockKey));
    reply.Field("RespondHeader", kKeyBlock) = V::Blob(Encipher(kBlockKey + kInnerTicket, PasswordKey()));
    PutSignatures(reply, {Signature(kA8Type, kA8), Signature(kMiniA2Type, kMiniA2), Signature(kMiniA2Type, "later")});
    reply.Put(kSecurity, "UserMainAccount",
              {{0, V::Number(kMainAccountValue)}, {1, V::Number(0)}, {2, V::Blob(kMainAccountText)}});
    reply.Put(kSecurity, "UserSimpleInfo",
              {{0, V::Number(kFaceId)}, {1, V::Number(kGender)}, {2, V::Number(kAge)}, {3, V::Blob(kNickname)}});
}

void AccessServices::ShowPicture(const AccessRequest& request, AccessReply& reply, const std::string& replyName) {
    const int64_t command = request.HeaderCommand();
    const bool ofLogin = command == kSendCode || command == kRefreshPicture ? m_challenge->ofLogin : command == kLogin;
    ++m_pictures;
    m_challenge = {request["RequestHeader"][2].number, kFirstVerifyValue + m_pictures, ofLogin};
    SetResult(reply, kPictureWanted);
    reply.Field("RespondHeader", kVerifyValue) = V::Number(m_challenge->verifyValue);

    const V picture = V::Blob(Picture(m_pictures));
    const V id = V::Text(PictureId(m_pictures));
    if (command == kSendCode) return reply.Put(kSecurity, replyName, {{0, picture}, {1, id}});
    reply.Put(kSecurity, replyName, {{0, picture}, {1, V::Text(kPictureHint)}, {2, id}, {3, V::Blob("")}});
}

void AccessServices::AnswerChallenge(const AccessRequest& request, AccessReply& reply) {
    const V& header = request["RequestHeader"];
    if (!m_challenge || header[2].number != m_challenge->requestId || header[3].number != m_challenge->verifyValue) {
        return SetResult(reply, kBadRequest);
    }
    if (request.HeaderCommand() == kRefreshPicture) return ShowPicture(request, reply, "RespondRefreshVPic");

    const V& typed = request["RequestVerifyPic"];
    if (typed[0].bytes != PictureId(m_pictures) || typed[1].bytes != kPictureCode) {
        return ShowPicture(request, reply, "RespondVerifyPic");
    }
    if (std::exchange(m_challenge, std::nullopt)->ofLogin) return GrantLogin(reply);
    GrantExchange(reply, "ResponseNameExchangeUin");
}

void AccessServices::ExchangeToken(const AccessRequest& request, AccessReply& reply) {
    if (script.ticketsRevoked || request.cipher != kAccountKeyBody || request.innerTicket != kInnerTicket ||
        request.outerTicket != kOuterTicket) {
        reply.ssoResult = kTicketsRejected;
        return;
    }
    std::vector<V> signatures = {Signature(kA8Type, kA8)};
    for (const V& appId : request["AppidList"][1].items) {
        const std::string ticket = AppTicket(appId.number);
        common::ByteWriter block;
        block.U32(appId.number).Text(AppTicketKey(appId.number)).U16(ticket.size()).Text(ticket);
        signatures.push_back(Signature(kAppTicketType, Encipher(TextOf(block), Digest(kInnerTicket))));
    }
    PutSecurityHeader(request, reply);
    PutSignatures(reply, std::move(signatures));
}

// The reply's last text is the password as the server deciphered it.
void AccessServices::Register(const AccessRequest& request, AccessReply& reply) {
    const std::string& account = request["RequestHeader"][4].bytes;
    const common::Md5::Digest digest = common::Md5::Of(account);
    const std::string key = common::Format("%016lx", common::ByteReader(digest).U64());
    const std::optional<std::string> password = Decipher(request["RequestRegAccount"][3].bytes, key);
    PutAccountHeader(request, reply);
    if (!password) return SetResult(reply, kBadRequest);
    reply.Put(
        kAccountServer, "RespondRegAccount",
        {{0, V::Blob("")}, {1, V::Text("")}, {2, V::Text("")}, {3, V::Blob(*password)}, {4, AccountInfo(account, 1)}});
}

// Finds "<text>1" and "<text>2", and gives the request's two numbers back under their own tags.
void AccessServices::Search(const AccessRequest& request, AccessReply& reply) {
    const V& asked = request["RequestSearchAccount"];
    const V found = V::List({AccountInfo(asked[2].bytes + "1", 1), AccountInfo(asked[2].bytes + "2", 2)});
    PutAccountHeader(request, reply);
    reply.Put(kAccountServer, "RespondSearchAccount", {{0, asked[0]}, {1, asked[1]}, {2, found}});
}

}  // namespace test
