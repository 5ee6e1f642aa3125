#include "hall/core/proxy/stuff/dir_stuff_handler.h"

#include "hall/api/nox_logger.h"
#include "hall/core/proxy/handlers/answer_reader.h"

namespace LxGame {
namespace {

constexpr uint16_t kMaxItems = 128;
constexpr uint16_t kFlagHasData = 1;
constexpr int16_t kEncodingCompressed = 2;

std::optional<tagDirStuffRsp> DecodeItem(AnswerReader& reader) {
    tagDirStuffRsp item;
    reader.Read(item.id);
    reader.Skip<int16_t, int32_t>();
    reader.Read(item.subId, item.hash);
    reader.Skip<int16_t>();
    if (!reader.Read(item.flags)) return std::nullopt;
    if (!(item.flags & kFlagHasData)) return item;

    auto data = ReadStuffData(reader, reader.Next<int16_t>() == kEncodingCompressed);
    if (!data) return std::nullopt;
    item.data = std::move(*data);
    return item;
}

}  // namespace

bool CStuffProtocolHandlerImp::StartStuffProtocol(const tagDirLoginHeadPara& parameters) {
    _tagMsgHead head = NextHead();
    head.secondWord = parameters.serverId;
    IEncodeHelper& encoder = StartEncodeEx(head);
    encoder.Encode(parameters.firstValue, parameters.secondValue, parameters.lastValue, int32_t{0});
    m_itemCountPosition = encoder.GetCurrentPosition();
    m_itemCount = 0;
    return encoder.Encode(m_itemCount);
}

bool CStuffProtocolHandlerImp::FillReqPara(const tagDirStuffStamp& item) {
    if (!m_itemCountPosition || m_itemCount == kMaxItems) return false;
    GetNoxLoggerInstance()->OutputTraceLog("Request Stuff ID: %d", static_cast<int>(item.id));
    ++m_itemCount;
    return GetEncoder().Encode(item.id, item.version, item.values[0], item.values[1], item.hash,
                               static_cast<int16_t>(item.data.size()), item.data);
}

void CStuffProtocolHandlerImp::EndStuffProtocol() {
    if (!m_itemCountPosition) return;
    GetEncoder().EncodeInt16At(m_itemCount, *m_itemCountPosition);
    m_itemCountPosition.reset();
    if (m_itemCount > 0) {
        SendRequest();
    } else {
        GetEncoder().CancelBuffer();
    }
}

void CStuffProtocolHandlerImp::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) {
    AnswerReader reader(body);
    int16_t result = kResultNoAnswer;
    reader.Read(result);
    if (result != 0) {
        GetNoxLoggerInstance()->OutputErrLog("ID_CLS_LOGINDIRSERVERINFO response ResultID:%d\n", result);
        return;
    }
    const auto stamp = reader.Next<uint32_t>();
    for (auto left = reader.Next<uint16_t>(); left > 0 && reader.Ok(); --left) {
        if (const auto item = DecodeItem(reader)) FireEvent(&IStuffProtocolHandlerEvent::OnDecodeStuffSucc, *item);
    }
    FireEvent(&IStuffProtocolHandlerEvent::OnDecodeEnd, stamp);
}

}  // namespace LxGame
