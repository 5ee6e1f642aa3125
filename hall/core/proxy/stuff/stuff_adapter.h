// The one consumer of stuff items: stores the files, decodes the online numbers and says what has arrived.
#pragma once

#include <set>
#include <string>

#include "hall/api/scene_tree.h"
#include "hall/core/proxy/stuff/app_dir_stuff_handler.h"
#include "hall/core/proxy/stuff/child_requests.h"

namespace LxGame {

// An item that brings no data is announced too: the local copy is then still good.
class IStuffProtocolAdapterEvent : public KOR::IEvent {
public:
    virtual void OnRspSceneOnlineInfo(std::span<const _tagSceneOnlineNode> scenes) = 0;
    // `list` is the new form of the list as it came, the text of "newsvrlist.ini"; empty when the local copy is still
    // good or the list came in an older form, which is stored but not loaded.
    virtual void OnRspMainSvrListInfo(common::ByteView list) = 0;
    virtual void OnRspGamePrivateCfg() = 0;
    virtual void OnRspMissionCfg() = 0;
    virtual void OnDecodeEnd(uint32_t serverTime) = 0;
    virtual void OnDirDecodeEnd() = 0;
};

class IStuffProtocolAdapter : public KOR::IEventProducer {
public:
    virtual bool Initialize() = 0;
    virtual void Unitialize() = 0;
    // The cells that a command-10001 request is made of; none before `Initialize`.
    virtual int GetStuffNum() const = 0;
    virtual const IChildStuffProtocol* GetStuffAt(int index) const = 0;
};

class CStuffProtocolAdapterImp : public KOR::IEventProducerImpl<IStuffProtocolAdapterEvent, IStuffProtocolAdapter>,
                                 public IEventImpl<IStuffProtocolHandlerEvent>,
                                 public IEventImpl<IAppDirStuffProtocolHandlerEvent>,
                                 public IAppDirStuffProtocolHandlerCallback {
public:
    CStuffProtocolAdapterImp(IStuffProtocolHandler& dirHandler, IAppDirStuffProtocolHandler& appDirHandler)
        : m_dirHandler(dirHandler), m_appDirHandler(appDirHandler) {}

    bool Initialize() override;
    void Unitialize() override;
    int GetStuffNum() const override { return static_cast<int>(m_activeCells.size()); }
    const IChildStuffProtocol* GetStuffAt(int index) const override;
    StuffHash GetStuffHash(StuffId id) const override;

private:
    void OnDecodeStuffSucc(const tagDirStuffRsp& item) override;
    void OnDecodeEnd(uint32_t stamp) override;
    void OnDirDecodeStuffSucc(const tagDirStuffInfo& item) override;
    void OnDirDecodeEnd(uint32_t stamp) override;
    void TakeDirServerList(std::span<const uint8_t> data);
    void TakeDirGameXml(std::span<const uint8_t> data);
    // Keeps the local copy of an item; a copy that cannot be written is named once, until one can be again.
    void Store(const std::string& fileName, common::ByteView data);

    IStuffProtocolHandler& m_dirHandler;
    IAppDirStuffProtocolHandler& m_appDirHandler;
    CEncodeHelper m_cellEncoder;
    COnlineStuffProtocolImp m_onlineCell;
    CMainSvrListStuffProtocolImp m_serverListCell;
    CGamePrivateFileStuffProtocolImp m_gameXmlCell;
    std::vector<const IChildStuffProtocol*> m_activeCells;
    std::set<std::string> m_unwritten;  // the local copies named as not written
};

}  // namespace LxGame
