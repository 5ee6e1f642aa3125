// The cells of a command-10001 request. Each contributes one item.
#pragma once

#include "hall/core/proxy/stuff/dir_stuff_handler.h"

namespace LxGame {

class IChildStuffProtocol {
public:
    virtual ~IChildStuffProtocol() = default;
    // The encoder is borrowed. A cell without one asks for its item with no data.
    virtual bool Initialize(IEncodeHelper* encoder) = 0;
    virtual void Unitialize() = 0;
    virtual void ProcessRequestCell(IStuffProtocolHandler& handler) const = 0;
};

class ChildStuffCell : public IChildStuffProtocol {
public:
    bool Initialize(IEncodeHelper* encoder) override;
    void Unitialize() override {}

protected:
    template <class... Fields>
    void AddItem(IStuffProtocolHandler& handler, StuffId id, const Fields&... data) const;

private:
    IEncodeHelper* m_encoder = nullptr;
};

class COnlineStuffProtocolImp : public ChildStuffCell {
public:
    void ProcessRequestCell(IStuffProtocolHandler& handler) const override;
};

class CMainSvrListStuffProtocolImp : public ChildStuffCell {
public:
    void ProcessRequestCell(IStuffProtocolHandler& handler) const override;
};

class CGamePrivateFileStuffProtocolImp : public ChildStuffCell {
public:
    void ProcessRequestCell(IStuffProtocolHandler& handler) const override;
};

}  // namespace LxGame
