#include "hall/core/proxy/handlers/money_queries.h"

#include "hall/api/nox_hall.h"
#include "hall/core/proxy/handlers/answer_reader.h"

namespace LxGame {
namespace {

struct Balance {
    uint32_t uin = 0;
    int16_t result = 0;
    int64_t amount = 0;
};

Balance DecodeEcBalance(AnswerReader reader) {
    Balance balance;
    reader.Skip<int16_t>();
    reader.Read(balance.uin);
    reader.Skip<int16_t>();
    reader.Read(balance.result);
    reader.Skip<int16_t>();
    reader.Read(balance.amount);
    return balance;
}

}  // namespace

void CQueryJoyalBeanProtocolHandler::RequestJoyalBean(uint32_t uin) {
    Ask("RequestJoyalBean", uin, int16_t{0}, uin);
}

void CQueryJoyalBeanProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                       std::span<const uint8_t> body) {
    AnswerReader reader(body);
    Balance balance;
    reader.Skip<int16_t>();
    reader.Read(balance.uin, balance.result, balance.amount);
    FireEvent(&IQueryJoyalBeanProtocolHandlerEvent::OnResponseJoyalBean, balance.uin, balance.result, balance.amount);
}

void CQueryECInfoProtocolHandler::RequestECInfo(uint32_t uin) {
    Ask("RequestECInfo", uin, int16_t{0}, uin, GetNoxHallInstance()->GetGameID(), int16_t{0});
}

void CQueryECInfoProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) {
    const Balance balance = DecodeEcBalance(AnswerReader(body));
    FireEvent(&IQueryECInfoProtocolHandlerEvent::OnResponseECInfo, balance.uin, balance.result, balance.amount);
}

void CQueryNewEcSysProtocolHandler::RequestNewEcSys(uint32_t uin) {
    if (uin != LoggedInUin()) return;
    const INoxHall& hall = *GetNoxHallInstance();
    Ask("ReqEcSysInfo", uin, int16_t{0}, uin, hall.GetGameID(), int32_t{0}, int32_t{hall.GetClientType()}, int32_t{0});
}

void CQueryNewEcSysProtocolHandler::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&,
                                                      std::span<const uint8_t> body) {
    const Balance balance = DecodeEcBalance(AnswerReader(body));
    FireEvent(&IQueryNewEcSysProtocolHandlerEvent::OnResponseNewEcSys, balance.uin, balance.result,
              std::max<int64_t>(balance.amount, 0));
}

}  // namespace LxGame
