// The numbers of the main (room) server's protocol, and the kinds of handler that speak it.
#pragma once

#include <cstdint>

namespace LxGame {

// Each handler's interface names its kind: `static constexpr eumMAINSVRPROTOCOL kKind = ...`.
enum eumMAINSVRPROTOCOL : int {
    eumMainSvrProtocolLogin,
    eumMainSvrProtocolHello,
    eumMainSvrProtocolEnterRoom,
    eumMainSvrProtocolSyncRoomInfo,
    eumMainSvrProtocolRegisterPlayer,
    eumMainSvrProtocolSitdown,
    eumMainSvrProtocolStandUp,
    eumMainSvrProtocolRoomNotifyData,
    eumMainSvrProtocolTableNotifyEvent,
    eumMainSvrProtocolSendGameMessage,
    eumMainSvrProtocolStartGame,
    eumMainSvrProtocolReplay,
    eumMainSvrProtocolKickPlayer,
    eumMainSvrProtocolLeaveRoom,
    eumMainSvrProtocolNotifyCallPlayer,
    eumMainSvrProtocolTalkOnTable,
    eumMainSvrProtocolBookRouter,
};

enum class MainSvrCommand : int16_t {
    Login = 100,
    Logout = 101,
    EnterRoom = 104,
    LeaveRoom = 105,
    SitDown = 111,
    StandUp = 112,
    StartGame = 113,
    KickPlayer = 114,
    CallPlayer = 120,
    GameMessage = 123,
    TalkOnTable = 124,
    RoomEvents = 125,
    TableEvents = 127,
    RoomMessages = 128,
    TableMessages = 129,
    NotifyCallPlayer = 130,
    InviteToPlay = 131,
    RegisterPlayer = 132,
    Replay = 136,
    SystemMessage = 140,
    SyncRoomInfo = 156,
    UpdateGameAvatar = 169,
    GameAvatarEventItem = 175,
    SyncRoomInfoExtend = 176,
    MassPlayerNum = 188,
    MassWaitingTime = 190,
    EcsysChanged = 195,
    Hello = 199,
    ReportGameVideoPic = 2031,
    LeaveRealRoom = 2062,
    SceneRoomEvents = 2063,
    BookRouter = 7601,
};

enum class MainSvrMessageType : int16_t { Request = 0, Answer = 1, Notice = 2 };

// What the second word of a request's head names.
enum class MainSvrTarget : uint8_t { Server = 1, Room = 2, Table = 3, Player = 4, Router = 47 };

// The failures that the client reports beside the server's own result codes.
enum MainSvrError : int {
    kMainSvrNoAnswer = -1,  // none in time, or one that lacks what it must say
    kMainSvrNotSceneRoom = -2,
    kMainSvrNotOnePlayer = -3,
    kMainSvrNotOwnAccount = -4,
    kMainSvrConnectTimeOut = -6,
    kMainSvrEnterRoomTimeOut = -8,
    kMainSvrReconnectFailed = -10,
    kMainSvrTooManyAddresses = -11,
    kMainSvrNoAddress = 45066,
};

}  // namespace LxGame
