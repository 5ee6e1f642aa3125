#include "hall/core/proxy/handlers/player_queries.h"

#include "hall/api/nox_hall.h"
#include "hall/core/proxy/handlers/answer_reader.h"

namespace LxGame {
namespace {

constexpr size_t kPlayerNameSize = 40;
constexpr size_t kVipNickSize = 128;
constexpr size_t kMaxBackgroundItems = 32;

void DecodePlayerRecord(AnswerReader& reader, tagPlayerAppDetail& detail) {
    auto& profile = detail.profile;
    reader.Read(profile.byte1, profile.word, profile.byte2, profile.values, profile.bytes1, profile.value,
                profile.bytes2, profile.amount, profile.byte3);
    reader.Read(detail.standing.word, detail.standing.values);
    reader.Read(detail.recordWord, detail.points, detail.recordValues, detail.winRate);
}

// Answers the result code.
int16_t DecodeBackgroundResponse(AnswerReader reader, tagBackgroundDetail& detail) {
    int16_t result = 0;
    reader.Skip<int16_t>();
    reader.Read(detail.uin, detail.serverTime, result);
    detail.items = reader.List(reader.Next<int16_t>(), kMaxBackgroundItems, [&] {
        return BackgroundItem{.id = reader.Next<int32_t>(), .validTime = reader.Next<int32_t>()};
    });
    return result;
}

}  // namespace

void CQueryPlayerDetailProtocolHandler::RequestPlayerDetail(uint32_t uin) {
    Ask("RequestPlayDetail", uin, uint8_t{0}, uin, int32_t{GetNoxHallInstance()->GetGameID()}, int32_t{0});
}

void CQueryPlayerDetailProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                          std::span<const uint8_t> body) {
    AnswerReader reader(body);
    tagPlayerAppDetail detail;
    int32_t result = kResultNoAnswer;
    reader.Skip<uint8_t>();
    reader.Read(result, detail.uin, detail.gameId);
    detail.name = reader.Text(kPlayerNameSize);
    DecodePlayerRecord(reader, detail);
    FireEvent(&IQueryPlayerDetailProtocolHandlerEvent::OnResponsePlayerDetail, detail.uin, result, detail);
}

void CQueryBackgroundProtocolHandler::RequestBackground(uint32_t uin) {
    Ask("RequestBackgGround", uin, int16_t{0}, uin, GetNoxHallInstance()->GetGameID());
}

void CQueryBackgroundProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                        std::span<const uint8_t> body) {
    tagBackgroundDetail detail;
    const int16_t result = DecodeBackgroundResponse(AnswerReader(body), detail);

    INoxLogger& log = *GetNoxLoggerInstance();
    log.OutputTraceLog("Recv BackgroundResp. unUin = %u, shResultId = %d, nCount = %zu", detail.uin, result,
                       detail.items.size());
    for (const BackgroundItem& item : detail.items) {
        log.OutputTraceLog("Recv BackgroundResp. nId[i] = %d, nValidTime[i] = %d", item.id, item.validTime);
    }
    FireEvent(&IQueryBackgroundProtocolHandlerEvent::OnResponseBackground, detail.uin, result, detail);
}

void CQueryVipNickProtocolHandler::RequestVipNick(uint32_t uin) {
    Ask("RequestVipNick", uin, int16_t{0}, uin);
}

void CQueryVipNickProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                     std::span<const uint8_t> body) {
    AnswerReader reader(body);
    tagVipNick vip;
    int16_t result = 0;
    reader.Skip<int16_t>();
    reader.Read(result, vip.uin);
    vip.nick = reader.Text(kVipNickSize);
    vip.vipType = reader.Next<uint8_t>();
    vip.vipLevel = reader.Next<uint8_t>();
    vip.extra = reader.Next<uint8_t>();

    GetNoxLoggerInstance()->OutputTraceLog(
        "Recv VipNickResp. unUin = %u, nResultId = %d, shVipType = %d, shVipLevel = %d, szNick =%s", vip.uin, result,
        vip.vipType, vip.vipLevel, vip.nick.c_str());
    FireEvent(&IQueryVipNickProtocolHandlerEvent::OnResponseVipNick, vip.uin, result, vip);
}

}  // namespace LxGame
