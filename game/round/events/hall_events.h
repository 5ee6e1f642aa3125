// The bus events that pass the hall's news on: login, rooms, seats and connections.
#pragma once

#include <cstdint>
#include <string>

#include "game/round/events/event_bus.h"
#include "game/round/records/chairs.h"
#include "hall/api/nox_hall_event.h"

namespace engine {
class Image;
}

namespace KT4PDDZ_NAMESPACE {

class IEvtUserMgr : public IEvtBase<117> {
public:
    virtual void OnUserEnter(Chair /*chair*/) {}
    virtual void OnPlayerReady(Chair /*chair*/) {}
    virtual void OnUserMultiLogin() {}
    virtual void OnReplaySuccess() {}
    virtual void OnReplayFailed() {}
    virtual void OnConnDisconnect(LxGame::eumCONNTYPE /*link*/) {}
    virtual void OnConnectFailed() {}
};

class IEvtJumpScene : public IEvtBase<119> {
public:
    virtual void OnJumpSceneState(uint8_t /*state*/, const std::string& /*text*/) {}
};

enum class ENM_LOGIN_RESULT : int32_t { Authenticated, Failed, VerifyCodeText, VerifyCodePicture, Complete };

// Valid only during the call.
struct LoginDetail {
    const char* text = nullptr;        // UTF-8; for VerifyCodeText, and for Failed when a reason is known
    engine::Image* picture = nullptr;  // for VerifyCodePicture; null when the bytes were no picture
};

class IEvtLogin : public IEvtBase<120> {
public:
    virtual void OnLogin(ENM_LOGIN_RESULT /*result*/, const LoginDetail& /*detail*/) {}
};

enum class ENM_ROOM_EVENT : int32_t { Entered, EnterFailed, Left };

class IEvtRoom : public IEvtBase<121> {
public:
    virtual void OnRoomEvent(ENM_ROOM_EVENT /*event*/) {}
};

enum class ENM_SITDOWN_EVENT : int32_t { Seated, Failed };

class IEvtSitDown : public IEvtBase<122> {
public:
    // `errorCode` is the hall's, and 0 when seated.
    virtual void OnSitDownEvent(ENM_SITDOWN_EVENT /*event*/, int32_t /*errorCode*/) {}
};

}  // namespace KT4PDDZ_NAMESPACE
