// What the command handlers of the access proxy have in common: the command numbers and the head of a request.
#pragma once

#include "hall/transport/packet/protocol_handler.h"

namespace LxGame {

enum class ProxyCommand : int16_t {
    BuyItem = 228,
    QuickGame = 355,
    Heartbeat = 363,
    QueryLock = 2052,
    Unlock = 2053,
    MissionLogin = 7301,
    MissionLogout = 7302,
    FetchMissionStatus = 7304,
    MissionComplete = 7310,
    SubmitMission = 7317,
    BaseInfo = 9903,
    PlayerDetail = 9905,
    JoyalBean = 9906,
    Background = 9907,
    VipNick = 9908,
    EcInfo = 9909,
    NewEcSys = 9926,
    Stuff = 10001,
    AppDirStuff = 10401,
};

// The server behind the proxy that a request is meant for; it travels as the head's second byte.
enum class ProxyService : uint8_t {
    Shop = 1,
    Directory = 6,
    Access = 47,
    Lock = 63,
    Missions = 73,
    PlayerData = 99,
    AppDirectory = 104,
};

// Stands in for the server's result code when its answer is missing or too short to hold one.
inline constexpr int16_t kResultNoAnswer = -1;

template <class HandlerInterface, class EventInterface, ProxyCommand Command, ProxyService Service>
class ProxyHandler : public IProtocolHandlerImpl<HandlerInterface, EventInterface> {
public:
    using IProtocolHandlerImpl<HandlerInterface, EventInterface>::IsInCommandScope;

protected:
    static constexpr int16_t kCommand = static_cast<int16_t>(Command);

    bool IsInCommandScope(uint16_t command) const override { return command == kCommand; }

    // The head of the next request, for a handler that must change a field of it.
    _tagMsgHead NextHead() {
        return {.command = kCommand,
                .sequence = this->NextSequence(),
                .secondByte = static_cast<uint8_t>(Service),
                .firstWord = -1,
                .secondWord = -1};
    }

    IEncodeHelper& StartRequest() { return this->StartEncodeEx(NextHead()); }
    bool SendRequest(const MonitorItem& item = {}) { return this->EndEncodeEx(kSendEnciphered, kSigned, item); }
};

}  // namespace LxGame
