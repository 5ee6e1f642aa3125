// The game logic over the real hall, without screens: once against the practice servers, whose traffic is recorded as
// steps, and then against those steps or any others. Both need a test::Stage.
#pragma once

#include <map>

#include "common/clock.h"
#include "practice/net/packet.h"
#include "tests/fuzz/rig/closed_network.h"
#include "tests/fuzz/rig/steps.h"
#include "tests/support/files/local_settings.h"
#include "tests/support/game/recording_ui.h"
#include "tests/support/hall/hall_services.h"

namespace fuzz {

enum class LinkStep : uint8_t {
    ProxyMessage,  // command, type, sequence, target and body, which go out properly framed and enciphered
    RoomMessage,
    ProxyBytes,  // as they are
    RoomBytes,
    CutProxy,
    CutRoom,
    Wait,  // so many quarters of a second
    Act,   // a PlayerAct
    Count,
};

enum class PlayerAct : uint8_t {
    LogIn,
    EnterRoom,
    ShowTable,
    Ready,
    Chat,
    ChangeTable,
    LeaveRoom,
    AskDetails,
    AskMissions,
    Pause,
    Resume,
    LogOut,
    Count,
};

Step MessageStep(LinkStep link, const practice::Message& message);
Step ActStep(PlayerAct act);

// By name, in the save directory.
using Files = std::map<std::string, common::Bytes>;

class Client {
public:
    explicit Client(const Files& saved);
    ~Client();

    void Act(PlayerAct act);
    void RunFrame(double seconds = 0.02);
    Files SavedFiles() const;
    const test::TempDir& SaveDir() const { return m_services.saveDir; }

private:
    common::SteppedClock m_clock;
    test::HallServices m_services;
    test::LocalSettings m_settings;
    test::RecordingUI m_ui;
};

class Replay {
public:
    explicit Replay(const Files& saved = {}) : m_client(saved) {}

    void Play(std::span<const Step> steps);
    Peer& Server() { return m_network.server; }
    const test::TempDir& SaveDir() const { return m_client.SaveDir(); }
    // Gives both sides the time to take in what has been sent.
    void Settle(double seconds = 0.02);

private:
    void Play(const Step& step);

    ClosedNetwork m_network;
    Client m_client;
};

// One visit to the practice servers, chapter by chapter.
struct Recording {
    explicit Recording(const Files& saved = {});

    Steps login;
    Steps lobby;    // the player's details and missions
    Steps entry;    // up to his seat
    Steps hand;     // its beginning
    Steps replay;   // the room link is cut in a hand, and he comes back
    Steps leaving;  // the hand ends, he changes the table and leaves
    Files files;    // what the client has saved by then
};

}  // namespace fuzz
