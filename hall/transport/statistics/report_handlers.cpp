#include "hall/transport/statistics/report_handlers.h"

namespace LxGame {
namespace {

constexpr uint8_t kStatisticsService = 6;
constexpr size_t kMaxHeadString = 64;
constexpr size_t kMaxBodyString = 128;

_tagMsgHead ReportHead(int16_t command, uint32_t sequence, uint16_t tail) {
    return {.command = command,
            .sequence = sequence,
            .secondByte = kStatisticsService,
            .firstWord = -1,
            .secondWord = static_cast<int16_t>(tail)};
}

void EncodeStandardHead(IEncodeHelper& encoder, const OssStdStatisticHead& head) {
    encoder.Encode(head.uin, head.firstDetail, head.secondDetail, head.detailFlag);
    for (const int32_t value : head.constants) encoder.Encode(value);
    for (const std::string_view text : head.strings) encoder.Encode(text.substr(0, kMaxHeadString));
}

void EncodeStandardBody(IEncodeHelper& encoder, const OssStdStatisticBody& body) {
    encoder.Encode(body.reserved, body.type, body.name, body.time);
    encoder.EncodeInt16(body.integers.size());
    for (const int32_t value : body.integers) encoder.Encode(value);
    encoder.EncodeInt16(body.strings.size());
    for (const std::string_view text : body.strings) encoder.Encode(text.substr(0, kMaxBodyString));
    encoder.Encode(body.text);
}

}  // namespace

template <class Record, class EncodeRecord>
bool CReportedStatisticInfoProtocolHandler::Report(const StatisticCollection<Record>& collection, uint16_t tail,
                                                   EncodeRecord encodeRecord) {
    const size_t count = std::min(collection.records.size(), collection.kMaxRecords);
    IEncodeHelper& encoder = StartEncodeEx(ReportHead(kCommand, NextSequence(), tail));
    encoder.Encode(collection.uin, collection.time, static_cast<int32_t>(count));
    for (const Record& record : std::span(collection.records).first(count)) encodeRecord(encoder, record);
    return EndEncodeEx(kSendEnciphered, kSigned);
}

bool CReportedStatisticInfoProtocolHandler::ReportStatisticInfoToServer(const tagStatisticInfoCollection& collection,
                                                                        uint16_t tail) {
    return Report(collection, tail, EncodeReportedRecord);
}

bool CReportedStatisticInfoProtocolHandler::ReportStatisticBufferToServer(
    const tagStatisticBufferCollection& collection, uint16_t tail) {
    return Report(collection, tail,
                  [](IEncodeHelper& encoder, const tagReportBuffer& record) { encoder.EncodeBuffer(record.data); });
}

bool COSSStdReportedStatisticInfoProtocolHandler::ReportStatisticInfoToServer(const OssStdSendStatisticInfo& request,
                                                                              uint16_t tail) {
    const size_t count = std::min(request.bodies.size(), request.kMaxBodies);
    IEncodeHelper& encoder = StartEncodeEx(ReportHead(kCommand, NextSequence(), tail));
    EncodeStandardHead(encoder, request.head);
    encoder.EncodeInt16(count);
    for (const OssStdStatisticBody& body : std::span(request.bodies).first(count)) EncodeStandardBody(encoder, body);
    return EndEncodeEx(kSendEnciphered, kSigned);
}

}  // namespace LxGame
