// The one numbering of message boxes for the whole game, and their button sets.
#pragma once

// The first button answers 0, the second 1.
enum class MessageType {
    Ok,
    Cancel,
    OkCancel,
    UpdateNowLater,
    ExitCancel,
    GetCancel,
    GotoCancel,
    LeaveCancel,
    PayCancel,
};

// Tells the scene and its layers which question was answered.
enum MessageBoxId : int {
    kBoxNotice = 0,
    kBoxQuitGame = 3,
    kBoxLoggedInElsewhere = 5,
    kBoxEnterRoomFailed = 6,
    kBoxNoNetwork = 7,
    kBoxPlayerEscaped = 8,
    kBoxLeaveWhilePlaying = 9,
    kBoxLoginConnectFailed = 9,  // on the login screen
    kBoxConfirmBuyItem = 10,
    kBoxConfirmBuyCardBack = 11,
    kBoxPurchaseResult = 12,
    kBoxFeedbackResult = 13,
    kBoxKicked = 14,
    kBoxMissionComplete = 17,
    kBoxTooRichToStart = 18,
    kBoxTooPoorToStart = 19,
    kBoxTooRichToContinue = 20,
    kBoxTooPoorToContinue = 21,
    kBoxRemovedFromTable = 22,
    kBoxMuted = 23,
    kBoxOptionalUpdate = 24,
    kBoxForcedUpdate = 25,
    kBoxRecommendedRoom = 26,
    kBoxLeaveRoom = 27,
    kBoxHigherRoomOrLeave = 28,
    kBoxConnectionLost = 29,
    kBoxBackToHall = 30,
    kBoxDamagedFiles = 31,
};
