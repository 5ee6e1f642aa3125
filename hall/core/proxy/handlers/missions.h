// Commands 7301 to 7317: the mission session, which opens and closes with the proxy link. The fields of the requests
// that always travel as zeros are not in the records.
#pragma once

#include "hall/api/missions.h"
#include "hall/core/proxy/handlers/proxy_handler.h"

namespace LxGame {

struct _CResMissionLogin {
    uint32_t uin = 0;
    int32_t clientType = 0;
};

struct _CResMissionLogout {
    uint32_t uin = 0;
};

struct _CReqFetchMissionStatus {
    uint32_t uin = 0;
    int16_t gameId = 0;
    int32_t clientType = 0;
};

struct _CResSubmitMisson {
    uint32_t uin = 0;
    int16_t gameId = 0;
    int16_t missionId = 1;
};

struct _CRspMissionLogin {
    int16_t result = 0;
    uint32_t uin = 0;
    int32_t tag = 0;
};

using _CRspMissionLogout = _CRspMissionLogin;

class IRspMissionLoginProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnRspMissionLogin(const _CRspMissionLogin& answer) = 0;
};

class IReqMissionLoginProtocolHandler : public IProtocolHandler {
public:
    virtual void ResMissionLogin(const _CResMissionLogin& request) = 0;
};

class CMissionLoginProtocolHandler
    : public ProxyHandler<IReqMissionLoginProtocolHandler, IRspMissionLoginProtocolHandlerEvent,
                          ProxyCommand::MissionLogin, ProxyService::Missions> {
public:
    void ResMissionLogin(const _CResMissionLogin& request) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

class IRspMissionLogoutProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnRspMissionLogout(const _CRspMissionLogout& answer) = 0;
};

class IResMissionLogoutProtocolHandler : public IProtocolHandler {
public:
    virtual void ResMissionLogout(const _CResMissionLogout& request) = 0;
};

class CMissionLogoutProtocolHandler
    : public ProxyHandler<IResMissionLogoutProtocolHandler, IRspMissionLogoutProtocolHandlerEvent,
                          ProxyCommand::MissionLogout, ProxyService::Missions> {
public:
    void ResMissionLogout(const _CResMissionLogout& request) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

class IRspFetchMissionStatusProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnRspFetchMissionStatus(const _CRspFetchMissionStatus& answer) = 0;
};

class IReqFetchMissionStatusProtocolHandler : public IProtocolHandler {
public:
    virtual void ReqFetchMissionStatus(const _CReqFetchMissionStatus& request) = 0;
};

class CFetchMissionStatusProtocolHandler
    : public ProxyHandler<IReqFetchMissionStatusProtocolHandler, IRspFetchMissionStatusProtocolHandlerEvent,
                          ProxyCommand::FetchMissionStatus, ProxyService::Missions> {
public:
    void ReqFetchMissionStatus(const _CReqFetchMissionStatus& request) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

class IRspSubmitMissonProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnRspSubmitMisson(const _CRspSubmitMisson& answer) = 0;
};

class IResSubmitMissonProtocolHandler : public IProtocolHandler {
public:
    virtual void ResSubmitMisson(const _CResSubmitMisson& request) = 0;
};

class CSubmitMissonProtocolHandler
    : public ProxyHandler<IResSubmitMissonProtocolHandler, IRspSubmitMissonProtocolHandlerEvent,
                          ProxyCommand::SubmitMission, ProxyService::Missions> {
public:
    void ResSubmitMisson(const _CResSubmitMisson& request) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

class INotifyMissionCompleteProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnNotifyMissionComplete(const _CNotifyMissionComplete& notice) = 0;
};

class INotifyMissionCompleteProtocolHandler : public IProtocolHandler {
public:
    virtual void RequestNotifyMissionComplete(uint32_t /*uin*/) = 0;
};

class CNotifyMissionCompleteProtocolHandler
    : public ProxyHandler<INotifyMissionCompleteProtocolHandler, INotifyMissionCompleteProtocolHandlerEvent,
                          ProxyCommand::MissionComplete, ProxyService::Missions> {
public:
    // The server announces a completed mission unasked, so there is nothing to send.
    void RequestNotifyMissionComplete(uint32_t /*uin*/) override {}

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

}  // namespace LxGame
