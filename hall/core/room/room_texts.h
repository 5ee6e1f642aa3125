// The texts of the room: the hall strings that it shows, and the handling of the server's own texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace LxGame {

// Ids in "NSDKConfig/string.xml".
enum RoomTextId : unsigned {
    // Why a kick is not possible.
    kTextKickTargetIsAdministrator = 0,
    kTextKickNeedsVip = 1,
    kTextKickTargetIsPlaying = 2,
    kTextKickTargetIsSelf = 3,
    kTextKickWhileLookingOn = 4,
    kTextKickRefusedByServer = 5,
    kTextKickTargetOutranks = 6,

    // The local player was kicked by the server: three texts from the first on for its results 0 to 2.
    kTextKickedByServerFirst = 7,
    kTextKickedByServerResultFour = 11,
    kTextKickedByServerOther = 12,
    kTextKickedForTimeOut = 25,

    // The local player was kicked by another player.
    kTextKickedByHigherVip = 13,
    kTextKickedByAdministrator = 14,
    kTextKickedByHigherIncognitoVip = 15,
    kTextOnlookerKicked = 16,
    kTextOnlookerKickedByIncognito = 17,
    kTextKickedByVip = 18,
    kTextKickedByPlayer = 19,
    kTextKickedByIncognitoVip = 20,
    kTextKickedByIncognito = 21,

    kTextLoggedInElsewhere = 24,

    // Failures on the way to a seat.
    kTextMainSvrNoAnswer = 44,
    kTextNotSceneRoom = 45,
    kTextNotOnePlayer = 46,
    kTextNotOwnAccount = 47,
    kTextMainSvrError = 48,
    kTextReconnectFailed = 49,
    kTextReplayRefused = 54,
};

// A GBK text of the server as it is shown: UTF-8, cut to 1023 bytes at a whole character.
std::string ServerTextToUtf8(std::string_view gbk);

// At most `maxFields` fields. Empty fields count, but an empty text has none.
std::vector<std::string> SplitFields(std::string_view text, char separator, size_t maxFields);

// Shows the player why the main server could not be used. `serverText` (GBK) stands in for a code without a string.
void ShowLocalErrMsg(int code, std::string_view serverText = {});

}  // namespace LxGame
