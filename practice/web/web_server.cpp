#include "practice/web/web_server.h"

#include "common/strings.h"

namespace practice {
namespace {

using common::Format;

std::string Response(const char* status, const std::string& json) {
    return Format("HTTP/1.1 %s\r\nContent-Type: application/json\r\nContent-Length: %zu\r\nConnection: close\r\n\r\n%s",
                  status, json.size(), json.c_str());
}

std::string Refusal(const char* reason) {
    return Format(R"({"result":1,"resultstr":"%s"})", reason);
}

}  // namespace

// A head or a body that goes on beyond its bound is refused as soon as it is seen to, rather than held.
size_t WebServer::OnBytes(LinkId link, common::ByteView bytes) {
    const std::string_view stream = common::AsText(bytes);
    std::string answer;
    if (IsBodyTooLong(stream)) {
        answer = Response("413 Content Too Large", Refusal("body too long"));
    } else if (const std::optional<HttpRequest> request = ReadHttpRequest(stream)) {
        answer = Respond(*request);
    } else if (IsHeadTooLong(stream)) {
        answer = Response("431 Request Header Fields Too Large", Refusal("head too long"));
    } else {
        return 0;
    }
    Send(link, common::AsBytes(answer));
    CloseWhenSent(link);
    return bytes.size();
}

std::string WebServer::Respond(const HttpRequest& request) {
    if (request.method == "GET" && request.path == "/cgi-bin/TalvikJoyalVAD/Mobile_StartBuyReq") {
        return Response("200 OK", Order(request.query));
    }
    if (request.method == "POST" && request.path == "/cgi-bin/addpost") {
        return Response("200 OK", TakeFeedback(request.body));
    }
    return Response("404 Not Found", Refusal("no such page"));
}

// No payment follows, so the goods are granted at once.
std::string WebServer::Order(std::string_view query) {
    const uint32_t uin = FormNumber(query, "openid");
    const Goods* goods = FindRow(kGoods, &Goods::index, FormNumber(query, "goodsindex"));
    if (!m_proxy.IsConnected(uin)) return Refusal("not logged in");
    if (!goods) return Refusal("no such goods");

    Account& account = m_accounts.Get(uin);
    account.Grant(*goods);
    m_accounts.Save(account);
    m_journal.Note("order account=%u goods=%d", uin, goods->index);
    return Format(R"({"result":0,"resultstr":"ok","url":"%%2Forders%%2F%d","tokenid":"practice","uin":%u})",
                  goods->index, uin);
}

std::string WebServer::TakeFeedback(std::string_view form) {
    m_journal.Note("feedback text=%s", FormField(form, "text").c_str());
    return R"({"result":0})";
}

}  // namespace practice
