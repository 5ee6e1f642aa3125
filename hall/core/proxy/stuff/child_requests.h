// The cells of a command-10001 request. Each contributes one item.
#pragma once

#include "hall/core/proxy/stuff/dir_stuff_handler.h"

namespace LxGame {

class IChildStuffProtocol {
public:
    virtual ~IChildStuffProtocol() = default;
    virtual void ProcessRequestCell(IStuffProtocolHandler& handler) const = 0;
};

class COnlineStuffProtocolImp : public IChildStuffProtocol {
public:
    void ProcessRequestCell(IStuffProtocolHandler& handler) const override;
};

class CMainSvrListStuffProtocolImp : public IChildStuffProtocol {
public:
    void ProcessRequestCell(IStuffProtocolHandler& handler) const override;
};

class CGamePrivateFileStuffProtocolImp : public IChildStuffProtocol {
public:
    void ProcessRequestCell(IStuffProtocolHandler& handler) const override;
};

}  // namespace LxGame
