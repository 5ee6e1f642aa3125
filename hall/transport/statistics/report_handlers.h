// The two commands that carry statistics to their server. Its answers are ignored.
#pragma once

#include "hall/transport/packet/protocol_handler.h"
#include "hall/transport/statistics/statistic_records.h"

namespace LxGame {

class IReportedStatisticInfoProtocolHandlerEvent : public KOR::IEvent {};
class IOSSStdReportedStatisticInfoProtocolHandlerEvent : public KOR::IEvent {};

// `tail` travels as the second word of the message head.
class IReportedStatisticInfoProtocolHandler : public IProtocolHandler {
public:
    virtual bool ReportStatisticInfoToServer(const tagStatisticInfoCollection& collection, uint16_t tail) = 0;
    virtual bool ReportStatisticBufferToServer(const tagStatisticBufferCollection& collection, uint16_t tail) = 0;
};

class IOSSStdReportedStatisticInfoProtocolHandler : public IProtocolHandler {
public:
    virtual bool ReportStatisticInfoToServer(const OssStdSendStatisticInfo& request, uint16_t tail) = 0;
};

class CReportedStatisticInfoProtocolHandler final
    : public IProtocolHandlerImpl<IReportedStatisticInfoProtocolHandler, IReportedStatisticInfoProtocolHandlerEvent> {
public:
    bool ReportStatisticInfoToServer(const tagStatisticInfoCollection& collection, uint16_t tail) override;
    bool ReportStatisticBufferToServer(const tagStatisticBufferCollection& collection, uint16_t tail) override;

private:
    static constexpr int16_t kCommand = 1001;

    bool IsInCommandScope(uint16_t command) const override { return command == kCommand; }
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t>) override {}

    template <class Record, class EncodeRecord>
    bool Report(const StatisticCollection<Record>& collection, uint16_t tail, EncodeRecord encodeRecord);
};

class COSSStdReportedStatisticInfoProtocolHandler final
    : public IProtocolHandlerImpl<IOSSStdReportedStatisticInfoProtocolHandler,
                                  IOSSStdReportedStatisticInfoProtocolHandlerEvent> {
public:
    bool ReportStatisticInfoToServer(const OssStdSendStatisticInfo& request, uint16_t tail) override;

private:
    static constexpr int16_t kCommand = 1003;

    bool IsInCommandScope(uint16_t command) const override { return command == kCommand; }
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t>) override {}
};

}  // namespace LxGame
