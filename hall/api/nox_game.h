// The two faces of the hand-over between the hall and the game. Every message is borrowed for the length of the call.
#pragma once

namespace LxGame {

// What the game sends to the hall. Each operation answers 0.
class INoxGameSite {
public:
    virtual int SendGameMsg(long length, const unsigned char* message) = 0;
    virtual int SendChatMsg(long length, const unsigned char* message) = 0;
    // `code` is a GameRequest.
    virtual int SendOtherMsg(long code, long length, const unsigned char* data) = 0;

protected:
    ~INoxGameSite() = default;
};

// What the hall delivers to the game.
class INoxGame {
public:
    virtual ~INoxGame() = default;

    virtual void OnGameMsg(long length, const unsigned char* message) = 0;
    virtual void OnChatMsg(long length, const unsigned char* message) = 0;
    // `command` is a GameCommand and `data` a tagCmdMessageToGame (see game_command.h).
    virtual void OnOtherMsg(long command, long length, const unsigned char* data) = 0;
};

// The codes of INoxGameSite::SendOtherMsg. A request without data is ignored; the game sends the text "1".
enum GameRequest : long {
    kGameRequestReady = 1,
    kGameRequestExit = 3,         // stands up, and leaves the room too unless the data begins with '0'; with '2' the
                                  // table leaves after a lost link, to enter the room again at once
    kGameRequestKickPlayer = 10,  // data: the 32-bit account number
    kGameRequestChangeTable = 28,

    // These have no effect in this hall. Their data is a 32-bit account number.
    kGameRequestAddFriend = 7,
    kGameRequestChangeFriend = 8,
    kGameRequestChangeBlackList = 9,
    kGameRequestDismissGame = 13,
    kGameRequestCloseChat = 14,
    kGameRequestTestConnect = 15,
    kGameRequestPresentItem = 18,
    kGameRequestUserRelation = 22,
    kGameRequestKickFromServer = 39,
    kGameRequestCustomFace = 40,

    // Nor have these, whose data is not read.
    kGameRequestChangeTableInGame = 31,
    kGameRequestExchangeDialog = 84,
    kGameRequestReportStatistic = 87,
    kGameRequestSomething = 114,
    kGameRequestItem = 127,
};

}  // namespace LxGame
