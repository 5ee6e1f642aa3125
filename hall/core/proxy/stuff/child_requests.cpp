#include "hall/core/proxy/stuff/child_requests.h"

#include "hall/api/mix_data_manager.h"

namespace LxGame {
namespace {

constexpr int16_t kCellTag = 1001;

template <size_t Count>
constexpr std::array<uint8_t, Count> kZeros{};

}  // namespace

bool ChildStuffCell::Initialize(IEncodeHelper* encoder) {
    m_encoder = encoder;
    return encoder != nullptr;
}

template <class... Fields>
void ChildStuffCell::AddItem(IStuffProtocolHandler& handler, StuffId id, const Fields&... data) const {
    tagDirStuffStamp item{.id = id};
    if (m_encoder) {
        item.data.resize((sizeof(Fields) + ...));
        m_encoder->SetBuffer(item.data);
        m_encoder->Encode(data...);
        m_encoder->CancelBuffer();
    }
    handler.FillReqPara(item);
}

void COnlineStuffProtocolImp::ProcessRequestCell(IStuffProtocolHandler& handler) const {
    AddItem(handler, StuffId::DirOnlineNumbers, kCellTag, kZeros<1>, ConfiguredGameID(), kZeros<5>);
}

void CMainSvrListStuffProtocolImp::ProcessRequestCell(IStuffProtocolHandler& handler) const {
    AddItem(handler, StuffId::DirMainServerList, kCellTag, ConfiguredGameID(), kZeros<4>);
}

void CGamePrivateFileStuffProtocolImp::ProcessRequestCell(IStuffProtocolHandler& handler) const {
    AddItem(handler, StuffId::DirGameXml, kCellTag, kZeros<1>, ConfiguredGameID(), kZeros<5>);
}

}  // namespace LxGame
