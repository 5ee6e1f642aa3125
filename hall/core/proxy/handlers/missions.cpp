/*
 * Carries the mission traffic: login, logout, status query, submission and the notice of a
 * completed mission. The four request methods follow one pattern: they check for the login module,
 * encode the fields in wire order, send if that worked and log the outcome. The decoders read the
 * body through AnswerReader, log what they got and raise their event. A body that ends early
 * raises it too, with defaults from the first missing field on.
 */
#include "hall/core/proxy/handlers/missions.h"

#include "hall/api/lumo_login_info.h"
#include "hall/api/nox_logger.h"
#include "hall/core/proxy/handlers/answer_reader.h"

namespace LxGame {
namespace {

// Fills the places in a request that carry no value here. They must still be written, or the
// fields behind them would move forward.
constexpr int32_t kUnused = 0;

// Guards the request methods. Without the login module they return at once: nothing is sent or
// logged, and the caller is not told.
bool HasLoginModule() {
    return FindHallModule<ILumoLoginInfo>() != nullptr;
}

void TraceRequest(const char* operation, const char* field, uint32_t uin, bool sent) {
    GetNoxLoggerInstance()->OutputTraceLog("Start %s %s:%ud %s. ", operation, field, uin, sent ? "Success" : "Failed");
}

// Login and logout answers share this layout. The reader is taken by value, as nothing is read
// after these three fields.
_CRspMissionLogin DecodeSessionAnswer(AnswerReader reader) {
    _CRspMissionLogin answer;
    reader.Read(answer.result, answer.uin, answer.tag);
    GetNoxLoggerInstance()->OutputTraceLog("Start DecodeMessageBody m_shResultID:%d m_uiUin:%ud Success. ",
                                           answer.result, answer.uin);
    return answer;
}

// Reads one mission of the first section. Its extra and data fields are not here but behind the
// whole list, where DecodeMessageBody fetches them.
MissionStatus DecodeMission(AnswerReader& reader) {
    MissionStatus mission;
    reader.Read(mission.missionId, mission.type, mission.status);
    // Counters beyond kMaxMissionCounters are read and dropped, so the next mission is still found
    // at its place.
    const auto counters =
        reader.List(reader.Next<uint16_t>(), kMaxMissionCounters, [&] { return reader.Next<int64_t>(); });
    std::ranges::copy(counters, mission.counters.begin());
    // Holds the number kept, not the number announced: if the answer promises 5 counters and the
    // body ends after 3, this is 3.
    mission.counterCount = static_cast<uint16_t>(counters.size());
    return mission;
}

void TraceMissions(const _CRspFetchMissionStatus& answer) {
    INoxLogger& log = *GetNoxLoggerInstance();
    log.OutputTraceLog("rpFetchMissionStatus.m_uiUin:%u m_shGameID:%d", answer.uin, answer.gameId);
    for (size_t i = 0; i < answer.missions.size(); ++i) {
        const MissionStatus& mission = answer.missions[i];
        log.OutputTraceLog("rpFetchMissionStatus.m_astMissionStatus[%zu].m_shMissionStatus:%d", i, mission.status);
        log.OutputTraceLog("rpFetchMissionStatus.m_astMissionStatus[%zu].m_ushCountValueNum:%d", i,
                           mission.counterCount);
        // Bounded by counterCount, because the entries behind it hold no received value.
        for (size_t k = 0; k < mission.counterCount; ++k) {
            log.OutputTraceLog("rpFetchMissionStatus.m_astMissionStatus[%zu].m_alCountValue[%zu]:%lld", i, k,
                               static_cast<long long>(mission.counters[k]));
        }
    }
}

}  // namespace

void CMissionLoginProtocolHandler::ResMissionLogin(const _CResMissionLogin& request) {
    if (!HasLoginModule()) return;
    const bool encoded = StartRequest().Encode(request.uin, kUnused, request.clientType, kUnused, kUnused, kUnused);
    // The send happens inside this argument, so the trace call cannot be removed without losing
    // the request. After a failed encoding SendRequest is not called.
    TraceRequest("ResMissionLogin", "resMissionLogin.m_uiUin", request.uin, encoded && SendRequest());
}

void CMissionLoginProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                     std::span<const uint8_t> body) {
    FireEvent(&IRspMissionLoginProtocolHandlerEvent::OnRspMissionLogin, DecodeSessionAnswer(AnswerReader(body)));
}

void CMissionLogoutProtocolHandler::ResMissionLogout(const _CResMissionLogout& request) {
    if (!HasLoginModule()) return;
    const bool encoded = StartRequest().Encode(request.uin, kUnused, kUnused);
    // Sends as well as logs, as in ResMissionLogin.
    TraceRequest("ResMissionLogout", "resMissionLogout.m_uiUin", request.uin, encoded && SendRequest());
}

void CMissionLogoutProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                      std::span<const uint8_t> body) {
    FireEvent(&IRspMissionLogoutProtocolHandlerEvent::OnRspMissionLogout, DecodeSessionAnswer(AnswerReader(body)));
}

void CFetchMissionStatusProtocolHandler::ReqFetchMissionStatus(const _CReqFetchMissionStatus& request) {
    if (!HasLoginModule()) return;
    const bool encoded =
        StartRequest().Encode(request.uin, kUnused, request.gameId, kUnused, request.clientType, kUnused);
    // The request goes out while the log arguments are evaluated, and only if the encoding worked.
    GetNoxLoggerInstance()->OutputTraceLog("Start ReqFetchMissionStatus %s",
                                           encoded && SendRequest() ? "Success. " : "Failed");
}

void CFetchMissionStatusProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                           std::span<const uint8_t> body) {
    AnswerReader reader(body);
    _CRspFetchMissionStatus answer;
    reader.Read(answer.result, answer.uin, answer.tag, answer.gameId, answer.reserved);
    // Keeps the first kMaxMissions whole missions but reads the surplus too, because a second
    // section follows the list.
    answer.missions = reader.List(reader.Next<uint16_t>(), kMaxMissions, [&] { return DecodeMission(reader); });
    // The second section holds one pair for each mission, in the same order: three missions are
    // followed by three pairs. Pairs of dropped missions come last and can stay unread. If the
    // section is missing, the fields keep their defaults.
    for (MissionStatus& mission : answer.missions) reader.Read(mission.extra, mission.data);
    TraceMissions(answer);
    FireEvent(&IRspFetchMissionStatusProtocolHandlerEvent::OnRspFetchMissionStatus, answer);
}

void CSubmitMissonProtocolHandler::ResSubmitMisson(const _CResSubmitMisson& request) {
    if (!HasLoginModule()) return;
    const bool encoded =
        StartRequest().Encode(request.uin, kUnused, request.gameId, request.missionId, kUnused, kUnused);
    // Here too the argument does the sending.
    GetNoxLoggerInstance()->OutputTraceLog("Start ResSubmitMisson resSubmitMisson.unUin:%ud %s", request.uin,
                                           encoded && SendRequest() ? "Success. " : "Failed");
}

void CSubmitMissonProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                     std::span<const uint8_t> body) {
    _CRspSubmitMisson answer;
    // A temporary reader is enough, since one call takes all the fields. They must stay in this
    // order: if the body ends after uin, then tag, gameId and missionId keep their defaults.
    AnswerReader(body).Read(answer.result, answer.uin, answer.tag, answer.gameId, answer.missionId);
    GetNoxLoggerInstance()->OutputTraceLog(
        "Start DecodeMessageBody m_shResultID:%d m_uiUin:%ud shGameid:%d shMissionID:%d  Success. ", answer.result,
        answer.uin, answer.gameId, answer.missionId);
    FireEvent(&IRspSubmitMissonProtocolHandlerEvent::OnRspSubmitMisson, answer);
}

// Has no request to pair with: the proxy reports a finished mission, and the notice goes straight
// to the listeners.
void CNotifyMissionCompleteProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                              std::span<const uint8_t> body) {
    _CNotifyMissionComplete notice;
    AnswerReader(body).Read(notice.uin, notice.gameId, notice.missionId, notice.isAchievement, notice.finishTime,
                            notice.status);
    GetNoxLoggerInstance()->OutputTraceLog(
        "Start DecodeMessageBody unUin:%ud  shGameid:%d shMissionID:%d shIsAchievement:%d unFinishTime:%ud "
        "shMissionStatus:%d",
        notice.uin, notice.gameId, notice.missionId, notice.isAchievement, notice.finishTime, notice.status);
    FireEvent(&INotifyMissionCompleteProtocolHandlerEvent::OnNotifyMissionComplete, notice);
}

}  // namespace LxGame
