// The handlers of the connection itself: book a route, log in, announce the player, and prove the link alive.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hall/api/timer_manager.h"
#include "hall/core/room/protocol/main_svr_handler.h"

namespace LxGame {

// Book router: the first request on a new connection.

struct BOOKROUTEPARAM {
    // Leads the body of every request in these handlers, followed by a time value.
    uint32_t uin = 0;
    uint16_t routeType = 0;
    // This field and `serverId` make up the counted data of the request. Changing the width of
    // either one changes the length that has to be sent before them.
    uint16_t serverType = 0;
    uint16_t serverId = 0;
};

class IBookRouterProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnRouteResult(uint32_t result) = 0;
};

class IBookRouterProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolBookRouter;
    // Returns whether the request could be encoded and sent. The router's verdict comes later
    // through OnRouteResult.
    virtual bool ReqBookRouter(const BOOKROUTEPARAM& route) = 0;
};

class CBookRouterProtocolHandler final
    : public CMainSvrHandler<IBookRouterProtocolHandler, IBookRouterProtocolHandlerEvent> {
public:
    // The request goes out as a notice, yet the router's reply comes back under the same command,
    // so the command has to be in the scope.
    CBookRouterProtocolHandler() : CMainSvrHandler({MainSvrCommand::BookRouter}) {}
    bool ReqBookRouter(const BOOKROUTEPARAM& route) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// Login.

struct tagResponseLoginParam {
    int16_t result = 0;
    int16_t playerId = 0;  // the dialog id from here on
    int32_t value = 0;
    std::vector<uint8_t> data;
    int32_t trailer = 0;
};

class ILoginMainSvrProtocolHandlerEvent : public KOR::IEvent {
public:
    // Fires only for a result of 0.
    virtual void OnLoginSuccessful(const tagResponseLoginParam& answer) = 0;
    // `code` is the result from the answer and is never 0 here.
    virtual void OnLoginFailed(int code) = 0;
};

class ILoginMainSvrProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolLogin;
    // Returns nothing, so a request that could not be encoded or sent is not reported to the
    // caller.
    virtual void LoginToServer(int16_t serverId, uint32_t version, uint32_t uin) = 0;
};

class CLoginMainSvrProtocolHandlerImp final
    : public CMainSvrHandler<ILoginMainSvrProtocolHandler, ILoginMainSvrProtocolHandlerEvent> {
public:
    CLoginMainSvrProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::Login}) {}
    void LoginToServer(int16_t serverId, uint32_t version, uint32_t uin) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// Register and log out: neither is answered.

class IRegisterPlayerProtocolHandlerEvent : public KOR::IEvent {};

class IRegisterPlayerProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolRegisterPlayer;
    // Mind the order of the ids: here the server comes before the player, in LogoutFromServer the
    // player comes before the server. Both are int16_t, so the compiler accepts swapped arguments.
    virtual void RegisterPlayer(uint32_t uin, int16_t serverId, int16_t playerId, std::span<const uint8_t> data) = 0;
    virtual void LogoutFromServer(uint32_t uin, int16_t playerId, int16_t serverId) = 0;
};

class CRegisterPlayerProtocolHandlerImp final
    : public CMainSvrHandler<IRegisterPlayerProtocolHandler, IRegisterPlayerProtocolHandlerEvent> {
public:
    // With an empty scope IsInCommandScope is false for every command, so no message is claimed by
    // this handler.
    CRegisterPlayerProtocolHandlerImp() : CMainSvrHandler({}) {}
    void RegisterPlayer(uint32_t uin, int16_t serverId, int16_t playerId, std::span<const uint8_t> data) override;
    void LogoutFromServer(uint32_t uin, int16_t playerId, int16_t serverId) override;
};

// Hello: the heartbeat.

struct tagRequestHelloParam {
    uint32_t uin = 0;
    // The caller supplies this value, whereas the route, login, register and logout requests take
    // the current time themselves.
    uint32_t tick = 0;
    // Borrowed bytes: the caller must keep them alive until SayHello returns.
    std::span<const uint8_t> extra{};
};

struct tagResponseHelloParam {
    // Handed to the listener unjudged. A nonzero result still counts as a sign of life and stops
    // the timer.
    int16_t result = 0;
};

// Both events carry the `afterInterrupt` of the last hello.
class IHelloProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnSayHelloResult(const tagResponseHelloParam& answer, bool afterInterrupt) = 0;
    virtual void OnSayHelloReponseTimeOut(bool afterInterrupt) = 0;
};

class IHelloProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolHello;
    virtual void SayHello(int16_t playerId, const tagRequestHelloParam& request, bool afterInterrupt) = 0;
    // Lets the owner give up waiting, for instance when it closes the connection itself. No event
    // is fired for the abandoned hello; the next one that is sent starts the timer anew.
    virtual void StopHelloTimeOutTimer() = 0;
};

// Registers itself with the timer manager as the receiver of the timeout, so it has to stay alive
// for as long as that timer is active.
class CHelloProtocolHandlerImp final : public CMainSvrHandler<IHelloProtocolHandler, IHelloProtocolHandlerEvent>,
                                       public ITimerEventHandler {
public:
    CHelloProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::Hello}) {}
    void SayHello(int16_t playerId, const tagRequestHelloParam& request, bool afterInterrupt) override;
    void StopHelloTimeOutTimer() override;
    void OnTimer(unsigned id) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;

    // One flag serves all hellos in flight. If a hello with true is followed by one with false
    // before any answer, both answers are reported with false.
    bool m_afterInterrupt = false;
};

}  // namespace LxGame
