#include "hall/core/proxy/stuff/app_dir_stuff_handler.h"

#include "common/byte_writer.h"
#include "hall/api/carrier.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/client_type.h"
#include "hall/core/proxy/handlers/answer_reader.h"
#include "hall/transport/monitor/monitor_service.h"

namespace LxGame {
namespace {

constexpr int16_t kItemsPerRequest = 1;
constexpr int32_t kItemBlockType = 10001;
constexpr int16_t kItemVersion = 2;
constexpr size_t kMaxSubIds = 32;
constexpr uint16_t kLastCarrier = 2;

common::Bytes EncodeItem(StuffId id, int16_t gameId, const StuffHash& hash) {
    common::ByteWriter item;
    item.U16(static_cast<uint16_t>(id)).I16(kItemVersion).I32(0);
    if (id == StuffId::OnlineNumbers) {
        item.I16(2).I32(gameId).I32(ClientTypeForOnlineNumbers(SystemAPI().GetDeviceType()));
    } else {
        item.I16(1).I32(gameId);
    }
    return item.Put(hash).ToBytes();
}

std::optional<tagDirStuffInfo> DecodeItem(AnswerReader& reader) {
    tagDirStuffInfo item;
    reader.Skip<int32_t, int32_t>();  // the block's type and length
    reader.Read(item.id, item.version);
    reader.Skip<int32_t>();
    item.subIds = reader.List(reader.Next<uint16_t>(), kMaxSubIds, [&] { return reader.Next<int32_t>(); });
    reader.Read(item.hash);
    const bool hasData = reader.Next<int16_t>() == 1;
    const bool compressed = reader.Next<int16_t>() == 1;
    if (!hasData) {
        reader.Skip<uint32_t, uint32_t>();  // the two lengths
        return reader.Ok() ? std::optional(item) : std::nullopt;
    }
    auto data = ReadStuffData(reader, compressed);
    if (!data) return std::nullopt;
    item.data = std::move(*data);
    return item;
}

}  // namespace

bool CAppDirStuffProtocolHandlerImp::ReqAppDirStuffProtocol(uint32_t uin, uint32_t time) {
    for (const StuffId id : {StuffId::MainServerList, StuffId::OnlineNumbers, StuffId::GameXml, StuffId::Missions}) {
        RequestItem(id, uin, time, kOwnGame);
    }
    return true;
}

bool CAppDirStuffProtocolHandlerImp::RequestAppDirOnlineInfo(uint32_t uin, uint32_t time, int16_t gameId) {
    RequestItem(StuffId::OnlineNumbers, uin, time, gameId);
    return true;
}

void CAppDirStuffProtocolHandlerImp::RequestItem(StuffId id, uint32_t uin, uint32_t time, int16_t gameId) {
    if (gameId == kOwnGame) gameId = GetNoxHallInstance()->GetGameID();
    const common::Bytes item = EncodeItem(id, gameId, m_callback ? m_callback->GetStuffHash(id) : StuffHash{});

    IEncodeHelper& encoder = StartRequest();
    encoder.Encode(int16_t{0}, uin, time, kItemsPerRequest, kItemBlockType, static_cast<int32_t>(item.size()), item);
    if (id == StuffId::MainServerList) encoder.Encode(ClientTypeForServerList(SystemAPI().GetDeviceType()));
    SendRequest(Monitored("StuffID=%d,", static_cast<int>(id)));
}

void CAppDirStuffProtocolHandlerImp::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead& head,
                                                       std::span<const uint8_t> body) {
    AnswerReader reader(body);
    int16_t result = kResultNoAnswer;
    reader.Bytes(reader.Next<uint16_t>());
    reader.Read(result);
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kCommand, head.sequence, GetReceivedLength(), result);
    if (result != 0) {
        GetNoxLoggerInstance()->OutputErrLog("ID_GET_APP_DIR_STUFF response ResultID:%d\n", result);
        return;
    }

    const auto stamp = reader.Next<uint32_t>();
    for (auto left = reader.Next<uint16_t>(); left > 0 && reader.Ok(); --left) {
        if (const auto item = DecodeItem(reader))
            FireEvent(&IAppDirStuffProtocolHandlerEvent::OnDirDecodeStuffSucc, *item);
    }
    g_unNetworkTypeISP = std::min(reader.Next<uint16_t>(), kLastCarrier);
    FireEvent(&IAppDirStuffProtocolHandlerEvent::OnDirDecodeEnd, stamp);
}

}  // namespace LxGame
