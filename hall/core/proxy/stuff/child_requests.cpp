#include "hall/core/proxy/stuff/child_requests.h"

#include "common/byte_writer.h"
#include "hall/api/mix_data_manager.h"

namespace LxGame {
namespace {

constexpr int16_t kCellTag = 1001;

common::Bytes GameSelector() {
    return common::ByteWriter().I16(kCellTag).U8(0).I16(ConfiguredGameID()).Zeros(5).ToBytes();
}

}  // namespace

void COnlineStuffProtocolImp::ProcessRequestCell(IStuffProtocolHandler& handler) const {
    handler.FillReqPara({.id = StuffId::DirOnlineNumbers, .data = GameSelector()});
}

void CMainSvrListStuffProtocolImp::ProcessRequestCell(IStuffProtocolHandler& handler) const {
    handler.FillReqPara({.id = StuffId::DirMainServerList,
                         .data = common::ByteWriter().I16(kCellTag).I16(ConfiguredGameID()).Zeros(4).ToBytes()});
}

void CGamePrivateFileStuffProtocolImp::ProcessRequestCell(IStuffProtocolHandler& handler) const {
    handler.FillReqPara({.id = StuffId::DirGameXml, .data = GameSelector()});
}

}  // namespace LxGame
