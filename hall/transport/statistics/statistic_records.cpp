#include "hall/transport/statistics/statistic_records.h"

#include <algorithm>

#include "common/bytes.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/transport/packet/decode_helper.h"
#include "hall/transport/packet/encode_helper.h"

namespace LxGame {
namespace {

using Info = tagStatisticInfo;

constexpr size_t kWorkBufferSize = 2048;  // holds a record that is at all its limits
constexpr size_t kStringFieldSize = Info::kMaxStringLength + 1;
constexpr size_t kGameVersionIndex = 4;

template <class T>
std::span<const T> AtMost(const std::vector<T>& items, size_t limit) {
    return {items.data(), std::min(items.size(), limit)};
}

// Everything after the size. The two forms differ only in how they write a string.
template <class EncodeString>
void EncodeFields(IEncodeHelper& encoder, const Info& info, EncodeString encodeString) {
    encoder.Encode(info.reportId, info.kind, info.startTime, info.time);

    const auto integers = AtMost(info.integers, Info::kMaxIntegers);
    encoder.EncodeInt32(integers.size());
    for (const int32_t value : integers) encoder.Encode(value);

    const auto strings = AtMost(info.strings, Info::kMaxStrings);
    encoder.EncodeInt32(strings.size());
    for (const std::string_view text : strings) encodeString(text.substr(0, Info::kMaxStringLength));

    const std::string_view text = std::string_view(info.text).substr(0, Info::kMaxTextLength);
    encoder.Encode(static_cast<int32_t>(text.size()), common::AsBytes(text), int32_t{0});
}

bool CarriesGameVersion(int32_t reportId) {
    return reportId >= kFirstReportId && reportId <= kReportMainSvrLink && reportId != kReportInGame &&
           reportId != kReportMarketChannel;
}

}  // namespace

tagReportBuffer ConvertStatisticInfoToBuffer(const tagStatisticInfo& info) {
    std::array<uint8_t, kWorkBufferSize> work;
    CEncodeHelper encoder(work);
    encoder.Encode(info.size);
    EncodeFields(encoder, info, [&](std::string_view text) { encoder.EncodeString(text); });
    return {info.kind, {encoder.GetEncoded().begin(), encoder.GetEncoded().end()}};
}

void EncodeReportedRecord(IEncodeHelper& encoder, const tagStatisticInfo& info) {
    EncodeFields(encoder, info, [&](std::string_view text) {
        std::array<char, kStringFieldSize> field;
        common::SetFieldText(field, text);
        encoder.EncodeBuffer(common::BytesOf(field));
    });
}

tagStatisticInfo ConvertBufferToStatisticInfo(std::span<const uint8_t> buffer) {
    CDecodeHelper decoder(buffer);
    Info info;
    decoder.Decode(info.size, info.reportId, info.kind, info.startTime, info.time);
    info.integers.resize(decoder.ReadCount<int32_t>(Info::kMaxIntegers));
    for (int32_t& value : info.integers) decoder.Decode(value);
    info.strings.resize(decoder.ReadCount<int32_t>(Info::kMaxStrings));
    for (std::string& text : info.strings) text = decoder.DecodeString(kStringFieldSize);
    info.text = common::AsText(decoder.ReadBytes(decoder.ReadCount<int32_t>(Info::kMaxTextLength)));

    if (CarriesGameVersion(info.reportId) && info.integers.size() > kGameVersionIndex) {
        info.integers[kGameVersionIndex] = static_cast<int32_t>(SystemAPI().GetGameVersion());
    }
    return info;
}

void TraceStatisticInfo(const tagStatisticInfo& info) {
    INoxLogger* log = GetNoxLoggerInstance();
    log->OutputTraceLog("====== Statistic info detail begin ======");
    log->OutputTraceLog("ID:%d", info.reportId);
    log->OutputTraceLog("IntNum: %zu", info.integers.size());
    for (size_t i = 0; i < info.integers.size(); ++i) log->OutputTraceLog("Int[%zu]:%d", i, info.integers[i]);
    log->OutputTraceLog("StringNum: %zu", info.strings.size());
    for (size_t i = 0; i < info.strings.size(); ++i) log->OutputTraceLog("Str[%zu]:%s", i, info.strings[i].c_str());
    log->OutputTraceLog("====== Statistic info detail end   ======");
}

void TraceStatisticInfo(std::span<const uint8_t> buffer) {
    if (GetNoxLoggerInstance()->GetLogFlag() & kLogTraces) TraceStatisticInfo(ConvertBufferToStatisticInfo(buffer));
}

}  // namespace LxGame
