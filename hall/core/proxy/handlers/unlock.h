// Commands 2052 and 2053: find the room in which an unfinished game holds the player's beans, and release them.
#pragma once

#include <array>
#include <string>

#include "hall/api/timer_manager.h"
#include "hall/core/proxy/handlers/proxy_handler.h"

namespace LxGame {

using LockHead = std::array<uint8_t, 16>;  // opaque to the hall

struct stReqUnlock {
    LockHead head{};
    uint32_t uin = 0;
    int16_t gameId = 0;
    int16_t lockType = 0;
    int16_t serverId = 0;
    int16_t roomId = 0;
};

// A query names the lock just as the request to release it does.
using stQueryLockInfo = stReqUnlock;

struct stRspQueryLockInfo {
    int16_t result = 0;
    stReqUnlock lock;
    int16_t extra = 0;
    int16_t clientType = 0;
    int32_t value = 0;
    std::string text;
};

struct stRspReqUnlock {
    LockHead head{};
    int16_t result = 0;
    int32_t value = 0;
    int16_t extra = 0;
    int16_t unlockedValue = 0;
    std::string text;
};

class IRequestUnlockProtocolHandlerEvent {
public:
    virtual void OnGetUnlockInfo(const stRspReqUnlock& answer) = 0;

protected:
    ~IRequestUnlockProtocolHandlerEvent() = default;
};

class IQueryLockInfoProtocolHandlerEvent {
public:
    virtual void OnGetQueryLockInfo(const stRspQueryLockInfo& answer) = 0;

protected:
    ~IQueryLockInfoProtocolHandlerEvent() = default;
};

class IUnLockProtocolEvent : public KOR::IEvent,
                             public IRequestUnlockProtocolHandlerEvent,
                             public IQueryLockInfoProtocolHandlerEvent {};

class IRequestUnlockProtocolHandler {
public:
    virtual bool RequestUnlock(const stReqUnlock& request) = 0;

protected:
    ~IRequestUnlockProtocolHandler() = default;
};

class IQueryLockInfoProtocolHandler {
public:
    // The answer raises no event: the handler goes straight on to release the lock that it names.
    virtual bool QueryLockInfo(const stQueryLockInfo& query) = 0;

protected:
    ~IQueryLockInfoProtocolHandler() = default;
};

class IUnLockProtocolHandler : public IProtocolHandler,
                               public IRequestUnlockProtocolHandler,
                               public IQueryLockInfoProtocolHandler {};

class CUnLockProtocolHandlerImp
    : public ProxyHandler<IUnLockProtocolHandler, IUnLockProtocolEvent, ProxyCommand::Unlock, ProxyService::Lock>,
      public ITimerEventHandler {
public:
    using ProxyHandler::IsInCommandScope;

    bool RequestUnlock(const stReqUnlock& request) override;
    bool QueryLockInfo(const stQueryLockInfo& query) override;
    // The time-out of an unlock is the proxy manager's.
    void OnTimer(uint32_t) override {}

private:
    bool IsInCommandScope(uint16_t command) const override;
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead& head, std::span<const uint8_t> body) override;
    bool EncodeLock(ProxyCommand command, const stReqUnlock& lock);
    void OnQueryAnswer(const _tagMsgHead& head, std::span<const uint8_t> body);
    void OnUnlockAnswer(const _tagMsgHead& head, std::span<const uint8_t> body);
};

}  // namespace LxGame
