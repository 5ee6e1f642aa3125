#include "hall/core/proxy/stuff/stuff_adapter.h"

#include <cerrno>
#include <cstring>

#include "common/atomic_file.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/config/config_files.h"
#include "hall/core/proxy/handlers/answer_reader.h"
#include "hall/core/proxy/stuff/stuff_contents.h"
#include "hall/runtime/crypto/hashes.h"

namespace LxGame {
namespace {

using Event = IStuffProtocolAdapterEvent;

// The name of an item's local copy; empty for an item that has none.
std::string LocalCopyOf(StuffId id) {
    switch (id) {
        case StuffId::OnlineNumbers: return kOnlineNumbersFile;
        case StuffId::MainServerList: return kServerListFile;
        case StuffId::OldMainServerList: return kOldServerListFile;
        case StuffId::GameXml: return GameXmlFileName(ConfiguredGameID());
        case StuffId::Missions: return kMissionFile;
        default: return {};
    }
}

}  // namespace

void CStuffProtocolAdapterImp::Store(const std::string& fileName, common::ByteView data) {
    if (data.empty() || !HasSaveDirectory()) return;
    const std::string path = SaveFilePath(fileName);
    if (common::WriteFileAtomically(path, data)) {
        m_unwritten.erase(path);
    } else if (const int error = errno; m_unwritten.insert(path).second) {
        GetNoxLoggerInstance()->OutputErrLog("Cannot write %s (%s)", path.c_str(), std::strerror(error));
    }
}

bool CStuffProtocolAdapterImp::Initialize() {
    m_onlineCell.Initialize(&m_cellEncoder);
    m_serverListCell.Initialize(&m_cellEncoder);
    m_gameXmlCell.Initialize(&m_cellEncoder);
    m_activeCells = {&m_onlineCell};  // the files come over the app directory
    m_dirHandler.AddListener<IStuffProtocolHandlerEvent>(this);
    m_appDirHandler.AddListener<IAppDirStuffProtocolHandlerEvent>(this);
    m_appDirHandler.SetCallBack(this);
    return true;
}

void CStuffProtocolAdapterImp::Unitialize() {
    m_dirHandler.RemoveListener<IStuffProtocolHandlerEvent>(this);
    m_appDirHandler.RemoveListener<IAppDirStuffProtocolHandlerEvent>(this);
    m_appDirHandler.SetCallBack(nullptr);
}

const IChildStuffProtocol* CStuffProtocolAdapterImp::GetStuffAt(int index) const {
    return index >= 0 && index < GetStuffNum() ? m_activeCells[index] : nullptr;
}

StuffHash CStuffProtocolAdapterImp::GetStuffHash(StuffId id) const {
    StuffHash hash{};
    const std::string fileName = LocalCopyOf(id);
    if (!fileName.empty() && HasSaveDirectory()) GetFileHash(SaveFilePath(fileName).c_str(), hash.data());
    return hash;
}

void CStuffProtocolAdapterImp::OnDirDecodeStuffSucc(const tagDirStuffInfo& item) {
    const auto storeAndAnnounce = [&](void (Event::*announce)()) {
        Store(LocalCopyOf(item.id), item.data);
        FireEvent(announce);
    };
    switch (item.id) {
        case StuffId::OnlineNumbers: return FireEvent(&Event::OnRspSceneOnlineInfo, DecodeOnlineNumbers(item.data));
        case StuffId::MainServerList:
            Store(kServerListFile, item.data);
            return FireEvent(&Event::OnRspMainSvrListInfo, item.data);
        case StuffId::OldMainServerList:
            Store(kOldServerListFile, item.data);
            return FireEvent(&Event::OnRspMainSvrListInfo, common::ByteView());
        case StuffId::GameXml: return storeAndAnnounce(&Event::OnRspGamePrivateCfg);
        case StuffId::Missions: return storeAndAnnounce(&Event::OnRspMissionCfg);
        default: return;
    }
}

void CStuffProtocolAdapterImp::OnDirDecodeEnd(uint32_t) {
    FireEvent(&Event::OnDirDecodeEnd);
}

void CStuffProtocolAdapterImp::OnDecodeStuffSucc(const tagDirStuffRsp& item) {
    switch (item.id) {
        case StuffId::DirOnlineNumbers:
            if (const auto scenes = DecodeDirOnlineNumbers(item.data)) FireEvent(&Event::OnRspSceneOnlineInfo, *scenes);
            return;
        case StuffId::DirMainServerList: return TakeDirServerList(item.data);
        case StuffId::DirGameXml: return TakeDirGameXml(item.data);
        default: return;
    }
}

void CStuffProtocolAdapterImp::OnDecodeEnd(uint32_t stamp) {
    FireEvent(&Event::OnDecodeEnd, stamp);
}

void CStuffProtocolAdapterImp::TakeDirServerList(common::ByteView data) {
    const std::vector<_tagServerNode> servers = DecodeDirServerList(data);
    if (!servers.empty()) Store(kBinaryServerListFile, EncodeServerListFile(servers));
    FireEvent(&Event::OnRspMainSvrListInfo, common::ByteView());
}

void CStuffProtocolAdapterImp::TakeDirGameXml(common::ByteView data) {
    if (!data.empty()) {
        AnswerReader reader(data);
        const common::ByteView xml = reader.Bytes(reader.Next<uint16_t>());
        if (!reader.Ok()) return;
        Store(LocalCopyOf(StuffId::GameXml), xml);
    }
    FireEvent(&Event::OnRspGamePrivateCfg);
}

}  // namespace LxGame
