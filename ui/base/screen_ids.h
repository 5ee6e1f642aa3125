// The numbers by which scenes are told apart and layers talk to each other.
#pragma once

enum SceneTag : int {
    kSplashSceneTag = 0x1000000,
    kPlayGameSceneTag = 0x2000000,
    kSelectGameSceneTag = 0x3000000,
    kSelectRoomSceneTag = 0x4000000,
    kLoginSceneTag = 0x5000000,
};

// A table layer's tag lies in these bits, and the tags of its nodes count up from it.
inline constexpr int kLayerTagMask = 0xFF00;
// The table's tips layer, which also carries the toasts.
inline constexpr int kTipsLayerTag = 0x0900;

// A layer raises one of these on its scene, which may act on it and then passes it to all its layers.
enum class LayerEvent {
    DealAnimationOver = 257,
    LeaveRequested = 258,
    MultipleTapped = 259,  // The scene fills in the local player's multiple.
    BalanceStarted = 260,
    BalanceOver = 261,      // The parameter is 1 after a normal end and 0 after a player left.
    MultipleChanged = 262,  // The scene fills in the local player's multiple.
    StartPressed = 65547,   // Start, or change table.
    ContinuePressed = 65548,
    MatchRestarted = 65549,
    BeansRefreshed = 65551,
    SettingsPressed = 65552,
    ChatPressed = 65556,
    MissionsRefreshed = 65557,
    MatchFailed = 65558,
    PlayerLeftBetweenHands = 65559,
    WaitTimedOut = 65560,
};

enum class BoxAnswer { First, Second, BackKey };

// Whatever is modal takes every touch at this priority.
inline constexpr int kModalTouchPriority = -256;
