// How the service engine answers its host: at once when a request cannot start, else later with one kind of record.
#pragma once

#include "service/business/results.h"

// What a starter answers in place of a sequence number. No report follows.
inline constexpr int32_t kZepNoBusiness = -1000;
inline constexpr int32_t kZepGrayRefused = -999;
inline constexpr int32_t kZepNobodyWaits = -997;  // for a picture code under the given sequence number

// The record, and what its data points to, live only as long as the call.
struct _tagZepEngineNotifyInfo {
    int32_t seq = 0;
    int32_t result = Business::kResultOk;
    std::string message;
    _tagLumoUin account;
    std::string serviceCmd;
    std::string replyBody;  // of a custom message
    Business::ReportData data;
};

class IZepEngineObserver {
public:
    // On any of three notify threads, perhaps on several at once. It may start requests, but not end the engine.
    virtual void OnEngineNotify(const _tagZepEngineNotifyInfo& info) = 0;

protected:
    ~IZepEngineObserver() = default;
};
