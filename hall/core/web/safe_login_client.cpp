/*
 * Sends a safe login request as JSON and reads the account out of the answer. Request posts the
 * body and opens a monitor event, which EndMeasurement closes with the size and result of the
 * answer; both use the same name and sequence constants, which pair the two calls.
 * _RspAccountFromCgi::Read takes the answer's text apart.
 */
#include "hall/core/web/safe_login_client.h"

#include <json/writer.h>

#include "common/strings.h"
#include "hall/api/system_api.h"
#include "hall/core/web/json_reply.h"
#include "hall/transport/monitor/monitor_service.h"

namespace LxGame {
namespace {

constexpr size_t kMaxBodySize = 2046;
constexpr const char* kMeasurement = "GetVistroSig";
constexpr uint32_t kSequence = 0;

std::string Quoted(const char* text) {
    // Adds the quotation marks and escapes the text, which is why the format below has bare %s. A
    // null argument is sent as an empty string.
    return Json::valueToQuotedString(text ? text : "");
}

// Written by hand, because jsoncpp would sort the members.
std::string RequestBody(const char* a1, const char* a2, const char* a3, int clientType) {
    return common::Format(R"({"a1":%s,"a2":%s,"a3":%s,"plattype":1,"terminaltype":%d,"clientip":0})",
                          Quoted(a1).c_str(), Quoted(a2).c_str(), Quoted(a3).c_str(), clientType)
        .substr(0, kMaxBodySize);
}

}  // namespace

void _RspAccountFromCgi::Read(const std::string& answer) {
    // Stays in place when the text is no object or has no fitting "result"; the other members are
    // then left untouched.
    result = kUnreadable;
    const auto members = ParseJsonObject(answer);
    if (!members || !ReadMember(*members, "result", result)) return;
    ReadMember(*members, "resultstr", resultText);
    ReadMember(*members, "uin", uin);
    ReadMember(*members, "myuin", ownUin);
}

bool SafeLoginClient::Request(const char* a1, const char* a2, const char* a3, int clientType) {
    const auto url = UrlOf("/cgi-bin/CommonMobileCGI/Common_Talvik_SafeLogin");
    const std::string body = RequestBody(a1, a2, a3, clientType);
    // Posted before the event begins, so a request that was not sent leaves no open measurement.
    if (!url || !Post(*url, body)) return false;
    Monitor::GetMonitorServiceInstance()->BeginMonitorEvent(kMeasurement, kSequence, static_cast<int>(body.size()),
                                                            "0.0.0.0", 0, SystemAPI().GetAPNTypeStr(), "url=" + *url);
    return true;
}

void SafeLoginClient::EndMeasurement(size_t answerSize, int result) {
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kMeasurement, kSequence, static_cast<int>(answerSize),
                                                          result);
}

}  // namespace LxGame
