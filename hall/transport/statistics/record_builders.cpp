#include "hall/transport/statistics/record_builders.h"

#include "common/atomic_file.h"
#include "common/strings.h"
#include "hall/api/carrier.h"
#include "hall/api/lumo_login_info.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/api/user_detail_manager.h"
#include "hall/runtime/text/config_parser.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

using Integers = std::vector<int32_t>;

constexpr int kLaunchedFromHall = 1;
constexpr int32_t kHallAppId = 900522672;
constexpr uint32_t kMillisecondsPerSecond = 1000;

// With these, twelve standard records always fit one packet.
constexpr size_t kMaxActionName = 127;
constexpr size_t kMaxActionString = 63;
constexpr size_t kMaxActionText = 2047;

// Every number of a record travels as 32 signed bits.
template <class... Values>
Integers List(Values... values) {
    return {static_cast<int32_t>(values)...};
}

template <class... Values>
Integers ListAfterDeviceFacts(Values... values) {
    const INoxHall& hall = *GetNoxHallInstance();
    return List(hall.GetGameID(), hall.GetClientType(), SystemAPI().GetSystemVersion(), GetNetWorkType(),
                SystemAPI().GetGameVersion(), LoggedInUin(), values...);
}

struct Duration {
    int32_t milliseconds;
    bool wasNegative;
};

Duration DurationOf(const TimedStep& step) {
    constexpr int32_t kNegativeCorrection = 65536;
    const auto difference = static_cast<int32_t>(step.end - step.begin.value_or(0));
    return {difference < 0 ? difference + kNegativeCorrection : difference, difference < 0};
}

Integers LoginIntegers(const SessionFacts& facts) {
    const Duration duration = DurationOf(facts.login);
    return ListAfterDeviceFacts(0, duration.milliseconds, facts.login.begin.value_or(0) / kMillisecondsPerSecond,
                                facts.login.end / kMillisecondsPerSecond, facts.loginFlag, duration.wasNegative);
}

struct Installation {
    int channelId = 0;
    int gameVersion = 0;
};

// Stores the current installation and answers the one that was stored before: none without a save directory.
Installation ExchangeInstallation(Installation current) {
    constexpr const char* kSection = "GameAppInfo";
    if (!HasSaveDirectory()) return {};
    const std::string path = SaveFilePath("GameAppInfo.ini");
    IConfigParser& ini = *GetConfigParserInstance();
    ini.Close();
    std::string unread;
    if (const auto contents = common::ReadStoredFile(path, unread)) {
        ini.Open(contents->data(), static_cast<int>(contents->size()));
    }
    if (!unread.empty()) platform::LogError("GameAppInfo", unread);

    Installation before;
    ini.GetInteger(kSection, "ChannelID", before.channelId, 0);
    ini.GetInteger(kSection, "GameVersion", before.gameVersion, 0);
    ini.WriteInteger(kSection, "ChannelID", current.channelId);
    ini.WriteInteger(kSection, "GameVersion", current.gameVersion);
    ini.Write(path);
    ini.Close();
    return before;
}

Integers MarketChannelIntegers() {
    const INoxHall& hall = *GetNoxHallInstance();
    const Installation now{hall.GetChannelID(), static_cast<int>(SystemAPI().GetGameVersion())};
    const Installation before = ExchangeInstallation(now);
    const bool firstLogin = before.channelId == 0 || before.channelId != now.channelId;
    const bool upgraded = before.gameVersion != 0 && before.gameVersion < now.gameVersion;
    return List(hall.GetGameID(), hall.GetClientType(), SystemAPI().GetSystemVersion(), LoggedInUin(), firstLogin,
                now.channelId, upgraded);
}

Integers IntegersOf(int32_t type, const SessionFacts& facts) {
    switch (type) {
        case kReportLogin: return LoginIntegers(facts);
        case kReportEnterRoom:
            return ListAfterDeviceFacts(facts.vip, DurationOf(facts.enterRoom).milliseconds, !facts.enteredRoom);
        case kReportOptimisation: return ListAfterDeviceFacts(facts.vip, facts.interrupts, facts.reconnects);
        case kReportInGame: return List(GetNoxHallInstance()->GetGameID(), LoggedInUin(), 0);
        case kReportMarketChannel: return MarketChannelIntegers();
        default: return {};
    }
}

void MakeHallChid(tagStatisticInfo& info) {
    INoxLogger* log = GetNoxLoggerInstance();
    log->OutputTraceLog("CStatisticInfoCollector::MakeHallChid pStatisticInfo:%p", static_cast<void*>(&info));
    log->OutputTraceLog("CStatisticInfoCollector::MakeHallChid isfromHall:%d", WasLaunchedFromHall());
    if (!WasLaunchedFromHall()) return;
    info.integers = List(0, kHallAppId, LoggedInUin());

    const std::string channel = SystemAPI().GetHallChid();
    if (channel.empty()) return;
    log->OutputTraceLog("CStatisticInfoCollector::MakeHallChid chid:%s|", channel.c_str());
    for (const std::string_view piece : common::Split(channel, '|')) {
        if (info.strings.size() == info.kMaxStrings) break;
        info.strings.emplace_back(piece.substr(0, info.kMaxStringLength));
    }
}

}  // namespace

int GetNetWorkType() {
    return NetworkTypeWithCarrier(SystemAPI().GetNetWorkType());
}

bool WasLaunchedFromHall() {
    return SystemAPI().GetLaunchType() == kLaunchedFromHall;
}

std::optional<tagStatisticInfo> MakeGameStatisticInfo(int32_t type, const SessionFacts& facts) {
    if (type < kFirstReportId || type > kLastReportId) return std::nullopt;
    tagStatisticInfo info{.size = tagStatisticInfo::kSize, .reportId = type, .kind = type};
    if (type == kReportHallLaunch) {
        MakeHallChid(info);
    } else {
        info.integers = IntegersOf(type, facts);
        info.strings = {SystemText(&ISystemAPI::GetDeviceName)};
    }
    return info;
}

OssStdStatisticHead MakeStandardHead() {
    OssStdStatisticHead head{.uin = LoggedInUin()};
    if (const auto* details = FindHallModule<IHallUserDetailInfoManager>()) {
        // The two details are the halves of the word that opens the background record, the low one first.
        constexpr int32_t kFlaggedDetail = 2;
        const uint32_t opening = details->GetSelfUserDetailInfo().background.uin;
        head.firstDetail = static_cast<int16_t>(opening);
        head.secondDetail = static_cast<int16_t>(opening >> 16);
        head.detailFlag = head.firstDetail == kFlaggedDetail;
    }
    return head;
}

OssStdStatisticBody MakeStandardBody(const OssStdGameUserActionStatisticInfo& action) {
    OssStdStatisticBody body{.name = action.actionName.substr(0, kMaxActionName),
                             .time = static_cast<int32_t>(SystemAPI().GetSystemTimeVal()),
                             .integers = {action.valueA, action.valueB},
                             .strings = {action.name.substr(0, kMaxActionString)},
                             .text = action.text.substr(0, kMaxActionText)};
    body.integers.insert(body.integers.end(), action.values.begin(), action.values.end());
    for (const std::string& text : action.strings) body.strings.push_back(text.substr(0, kMaxActionString));
    return body;
}

}  // namespace LxGame
