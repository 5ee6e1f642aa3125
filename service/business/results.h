// The codes and records with which businesses report their outcome.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "service/transport/network/endpoint_key.h"
#include "service/transport/records.h"

struct _tagCustomSignature {
    int32_t type = 0;
    std::string signature;
};

// Of a token exchange.
struct _tagCustomSignatureInfo {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string data;
    std::vector<_tagCustomSignature> signatures;
};

// Of the exchange of a service-framework account. Both texts are empty on failure.
struct _tagZepExchangeResult {
    std::string account;
    std::string exchangeData;
    int32_t result = 0;
};

struct _tagAccountEntry {
    std::string firstText;
    std::string secondText;
    std::string thirdText;
    int32_t number = 0;

    bool operator==(const _tagAccountEntry&) const = default;
};

struct _tagRegAccountResult {
    _tagAccountEntry account;
    std::string lastText;
};

struct _tagSearchAccountResult {
    int32_t reserved = 0;
    int32_t secondNumber = 0;
    int32_t firstNumber = 0;
    std::vector<_tagAccountEntry> entries;
};

namespace Business {

// The servers' own results, which reach observers unchanged.
inline constexpr int32_t kResultOk = 0;
inline constexpr int32_t kResultAlsoOk = 10;  // a second success code of some businesses
inline constexpr int32_t kResultVerifyCode = 101;
inline constexpr int32_t kResultClockResync = 235;

// The errors of this layer.
inline constexpr int32_t kErrorAccountVerifyCode = 0x7000000;  // the account server wants a picture code
inline constexpr int32_t kErrorExpired = 0x7000002;
inline constexpr int32_t kErrorNoSender = 0x7000003;
inline constexpr int32_t kErrorShortSend = 0x7000004;
inline constexpr int32_t kErrorNoAccount = 0x7000005;
inline constexpr int32_t kErrorEmptyPacket = 0x7000006;
inline constexpr int32_t kErrorWrongCommand = 0x7000008;
inline constexpr int32_t kErrorGrayRefused = 0x700000a;
inline constexpr int32_t kErrorEmptyExchange = 0x700000c;
inline constexpr int32_t kErrorNoReplyHeader = 0x700000d;
inline constexpr int32_t kErrorBadTickets = 0x700000e;

// Borrowed: what it points to lives only as long as the report. Each business says which record it reports.
using ReportData =
    std::variant<std::monostate, const int32_t*, const std::string*, const _tagVerifyCode*,
                 const _tagCustomSignatureInfo*, const _tagZepExchangeResult*, const MNetwork::EndpointList*,
                 const _tagRegAccountResult*, const _tagSearchAccountResult*>;

// Null when the report carries no record of that type.
template <class Record>
const Record* DataAs(const ReportData& data) {
    const auto* record = std::get_if<const Record*>(&data);
    return record ? *record : nullptr;
}

struct _tagBusinessInfo {
    int32_t code = kResultOk;
    ReportData data;
};

}  // namespace Business
