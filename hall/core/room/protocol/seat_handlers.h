// The handlers that take a seat, take it back after a lost link, report ready and give the seat up.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "hall/core/room/protocol/main_svr_handler.h"
#include "hall/core/room/protocol/room_answers.h"

namespace LxGame {

// Sit down.

struct SitDownRequest {
    uint32_t uin = 0;
    int16_t roomId = 0;
    int16_t playerId = 0;
    int16_t tableId = kNoTable;  // any table
    uint8_t seat = kNoSeat;      // any seat
    // A view, not a copy: the caller keeps the characters alive while SitDown runs. The same goes
    // for the extra bytes.
    std::string_view text{};
    int32_t sitMode = 0;
    // Empty means that neither a length nor bytes are sent; more than 32767 bytes are cut.
    std::span<const uint8_t> extra{};
};

class ISitdownProtocolHandlerEvent : public KOR::IEvent {
public:
    // The seat in the answer is meaningful when the result is 0. DecodeBody builds the answer as a
    // local object, so a listener copies what it needs after the call.
    virtual void OnSitDownResult(const tagSitDownParam& answer) = 0;
};

class ISitdownProtocolHandler : public IProtocolHandler {
public:
    // Ties the interface type to its protocol number at compile time.
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolSitdown;
    virtual void SitDown(const SitDownRequest& request) = 0;
};

// The first template argument is the interface to implement, the second the one whose events are
// fired.
class CSitdownProtoclHandlerImp final : public CMainSvrHandler<ISitdownProtocolHandler, ISitdownProtocolHandlerEvent> {
public:
    // The list names the commands whose messages reach DecodeBody.
    CSitdownProtoclHandlerImp() : CMainSvrHandler({MainSvrCommand::SitDown}) {}
    void SitDown(const SitDownRequest& request) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// Replay: rejoin a running table.

struct tagRequestReplayParam {
    uint32_t uin = 0;
    // Filled in by the caller; the handler sends it as it stands.
    uint32_t tick = 0;
    // The default is table 0, not kNoTable, so the caller has to name the table to rejoin.
    int16_t tableId = 0;
    // 16 bits wide, against 8 in SitDownRequest. Encode receives the typed value, so the two types
    // are not interchangeable.
    int16_t seat = 0;
    // Cut to 128 bytes, with a length in front even when empty.
    std::span<const uint8_t> extra{};
};

class IReplayProtocolHandlerEvent : public KOR::IEvent {
public:
    // Holds at most 20 players and 20 regions, whatever count the server sent.
    virtual void OnReplayResponse(const tagResponseReplayParam& answer) = 0;
};

class IReplayProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolReplay;
    // The player comes before the room here, while StartGame and StandUp take the room first. Both
    // are int16_t, so swapped arguments compile without a complaint.
    virtual void SendReplayMessage(int16_t playerId, int16_t sceneRoomId, const tagRequestReplayParam& request) = 0;
};

class CReplayProtocolHandlerImp final : public CMainSvrHandler<IReplayProtocolHandler, IReplayProtocolHandlerEvent> {
public:
    CReplayProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::Replay}) {}
    void SendReplayMessage(int16_t playerId, int16_t sceneRoomId, const tagRequestReplayParam& request) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// Start game: the player is ready.

class IStartGameProtocolHandlerEvent : public KOR::IEvent {
public:
    // Gets kMainSvrNoAnswer when the answer carried no result.
    virtual void OnStartGameResult(int16_t result) = 0;
};

class IStartGameProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolStartGame;
    virtual void StartGame(uint32_t uin, int16_t realRoomId, int16_t playerId) = 0;
};

class CStartGameProtocolHandlerImp final
    : public CMainSvrHandler<IStartGameProtocolHandler, IStartGameProtocolHandlerEvent> {
public:
    CStartGameProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::StartGame}) {}
    void StartGame(uint32_t uin, int16_t realRoomId, int16_t playerId) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// Stand up.

enum class enumStandUpMode : int32_t { Normal = 0 };

class IStandUpProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnStandUpResult(int16_t result) = 0;
};

class IStandUpProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolStandUp;
    // The mode travels with the request and also appears in the monitor text.
    virtual void StandUp(uint32_t uin, int16_t roomId, int16_t playerId, enumStandUpMode mode) = 0;
};

class CStandUpProtocolHandlerImp final : public CMainSvrHandler<IStandUpProtocolHandler, IStandUpProtocolHandlerEvent> {
public:
    CStandUpProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::StandUp}) {}
    void StandUp(uint32_t uin, int16_t roomId, int16_t playerId, enumStandUpMode mode) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

}  // namespace LxGame
