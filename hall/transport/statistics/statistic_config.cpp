#include "hall/transport/statistics/statistic_config.h"

#include <cstdlib>

#include "common/ipv4.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "common/strings.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/runtime/text/xml_parser.h"

namespace LxGame {
namespace {

constexpr size_t kMaxListLength = 20;

// A parser that stands inside the element at the end of the path; null when the file or the element is missing.
XmlParserPtr OpenElement(int gameId, std::initializer_list<const char*> path) {
    XmlParserPtr xml(CreateXMLParser());
    if (!HasSaveDirectory() || !xml->Load(SaveFilePath(common::Format("%d.xml", gameId)).c_str())) return nullptr;
    for (const char* name : path) {
        if (!xml->FindElem(name) || !xml->IntoElem()) return nullptr;
    }
    return xml;
}

std::vector<std::string> ReadServerList(int gameId, const char* list, const char* item) {
    std::vector<std::string> texts;
    const XmlParserPtr xml = OpenElement(gameId, {"NOX", "billsvrlist", list});
    while (xml && texts.size() < kMaxListLength && xml->FindElem(item)) {
        char text[64] = {};
        xml->GetData(text, sizeof text);
        texts.emplace_back(common::Trim(text));
    }
    return texts;
}

const std::string& Draw(const std::vector<std::string>& list) {
    return list[lrand48() % list.size()];
}

}  // namespace

std::vector<int32_t> LoadNeedReportIDs(int gameId) {
    std::vector<int32_t> ids;
    const XmlParserPtr xml = OpenElement(gameId, {"NOX", "statistic"});
    while (xml && xml->FindElem("ReportID")) {
        ids.push_back(common::LeadingNumber<int>(xml->Attrib("id").value_or("")));
        GetNoxLoggerInstance()->OutputTraceLog("ReportID:%d", ids.back());
    }
    return ids;
}

std::optional<BillAddress> DrawBillAddress(int gameId) {
    const std::vector<std::string> ips = ReadServerList(gameId, "ips", "ip");
    const std::vector<std::string> ports = ReadServerList(gameId, "ports", "port");
    if (ips.empty() || ports.empty()) return std::nullopt;

    srand48(SystemAPI().GetCurrentTime());
    return BillAddress{common::ParseAddress(Draw(ips)).value_or(0), common::LeadingNumber<uint16_t>(Draw(ports))};
}

uint32_t ResolveDefaultBillHost() {
    return common::ResolveHost(common::GetSettings().statisticsHost).value_or(0);
}

uint16_t DefaultBillPort() {
    return common::GetSettings().statisticsPort;
}

}  // namespace LxGame
