/*
 * Runs the game logic against two kinds of servers. Recorder joins a Client to the practice rig
 * and notes the player's acts and the servers' messages as steps, in the order they happen;
 * Recording cuts that log into chapters. Replay feeds steps to another Client through the peers of
 * a ClosedNetwork. Steps hold messages in the clear, and Sealed enciphers them when they are
 * played. The logic is a process-wide singleton, which each Client initializes and purges, so two
 * Clients must not live at once.
 */
#include "tests/fuzz/rig/session.h"

#include <filesystem>

#include "common/atomic_file.h"
#include "hall/transport/monitor/monitor_service.h"
#include "platform/engine/engine.h"
#include "tests/support/game/scripted_hub.h"
#include "tests/support/practice/practice_rig.h"

namespace fuzz {
namespace {

constexpr uint32_t kUin = test::PracticeRig::kUin;
constexpr double kWaitUnitSeconds = 0.25;

// Asked for at each use and not kept, since ~Client purges the shared manager.
KT4PDDZ_NAMESPACE::IGameLogic& Logic() {
    return *VADNetManager::sharedNetManager();
}

// Reads back what MessageStep writes: 2 bytes of command, 2 of type, 4 of sequence, 2 of target,
// then the body. The two must change together.
common::Bytes Sealed(common::ByteView step) {
    // Everything it is derived from is constant, so one derivation serves all runs.
    static const practice::SessionKey key =
        practice::DeriveSessionKey(test::PracticeRig::kSecret, test::PracticeRig::SignatureOf(kUin));
    common::ByteReader in(step);
    // Braces evaluate their parts from left to right, which keeps the reads in the order of the
    // layout.
    practice::Message message{practice::Command{in.U16()}, practice::MessageType{in.U16()}, in.U32(), in.I16()};
    const common::ByteView body = in.TakeRest();
    message.body.assign(body.begin(), body.end());
    return practice::Seal(message, kUin, key);
}

class Recorder {
public:
    // The observers hold this, so a Recorder must stay where it was built.
    explicit Recorder(const Files& saved) : client(saved) {
        rig.Proxy().ObserveSent(
            [this](const auto& sent) { m_steps.push_back(MessageStep(LinkStep::ProxyMessage, sent)); });
        rig.Rooms().ObserveSent(
            [this](const auto& sent) { m_steps.push_back(MessageStep(LinkStep::RoomMessage, sent)); });
    }

    void Do(std::initializer_list<PlayerAct> acts) {
        for (const PlayerAct act : acts) {
            // Noted before the act is carried out, so that it stands ahead of the answers it
            // brings.
            m_steps.push_back(ActStep(act));
            client.Act(act);
            Run(kFramesForAnAnswer);
        }
    }
    void PlayHandOut() {
        // Told to the table directly and not through the client, so no act is recorded; a replay
        // sees just the messages that follow.
        rig.Table()->OnHumanAway();
        while (rig.Table()->IsHandRunning()) Run(1);
        Run(kFramesForAnAnswer);
    }
    void CutRoomLink() {
        m_steps.push_back(MakeStep(LinkStep::CutRoom));
        rig.Rooms().CutLinks();
        Run(kFramesForAnAnswer);
    }
    // Leaves the list empty, so a step belongs to one chapter and the chapters in a row give the
    // whole visit.
    Steps TakeChapter() { return std::exchange(m_steps, {}); }

    test::PracticeRig rig{{.seed = 1, .robotDelay = std::chrono::milliseconds(50)}};
    Client client;

private:
    // At 0.02 seconds a frame this is 0.8 seconds of game time, well above the robots' delay of 50
    // milliseconds.
    static constexpr int kFramesForAnAnswer = 40;

    void Run(int frames) {
        for (; frames > 0; --frames) {
            client.RunFrame();
            rig.Poll();
        }
    }

    Steps m_steps;
};

}  // namespace

Step MessageStep(LinkStep link, const practice::Message& message) {
    common::ByteWriter out;
    out.U16(static_cast<uint16_t>(message.command)).U16(static_cast<uint16_t>(message.type));
    return MakeStep(link, out.U32(message.sequence).I16(message.target).Put(message.body).View());
}

Step ActStep(PlayerAct act) {
    return MakeStep(LinkStep::Act, common::BytesOf(act));
}

Client::Client(const Files& saved) {
    for (const auto& [name, contents] : saved) m_services.saveDir.Write(name, common::AsText(contents));
    Appay::Substitute([](AppayObserver*) { return engine::Ref<Appay>(new test::ScriptedAppay); });
    Logic().Initialize();
    m_settings->setPlayerOnlineUIN(0, kUin);
}

Client::~Client() {
    // Runs before the members go, so the logic is purged while the clock, the services and the
    // settings still exist.
    VADNetManager::purgeSharedNetManager();
    Appay::Substitute({});
    Monitor::ReleaseMonitorService();
}

void Client::Act(PlayerAct act) {
    switch (act) {
        case PlayerAct::LogIn: return test::PracticeRig::LogIn();
        case PlayerAct::EnterRoom: return Logic().RequsetEnterGame(practice::kRooms[0].sceneId);
        case PlayerAct::ShowTable: return Logic().StartGame();
        case PlayerAct::Ready: return Logic().SetGameReady();
        case PlayerAct::Chat: return Logic().SendSoundRequest(KT4PDDZ_NAMESPACE::kTypedChatLine, "hello");
        case PlayerAct::ChangeTable: return Logic().DoChangeTable();
        case PlayerAct::LeaveRoom: return Logic().RequestExitGame();
        case PlayerAct::AskDetails:
            Logic().RequestMoneyByUserID(kUin);
            Logic().RequestVipInfoByUserID(kUin);
            Logic().RequestUserDetails(kUin);
            return Logic().RequestUserBgDetails(kUin);
        case PlayerAct::AskMissions: Logic().ResFetchMissionStatus(); return Logic().ResSubmitMisson();
        case PlayerAct::Pause: return Logic().OnPause();
        case PlayerAct::Resume: return Logic().OnResume();
        case PlayerAct::LogOut: return Logic().LoginOut();
        case PlayerAct::Count: return;
    }
}

void Client::RunFrame(double seconds) {
    // The clock moves first, by the same amount as the engine, so that the frame already sees the
    // new time.
    m_clock.Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    engine::Director::Shared().Tick(seconds);
}

Files Client::SavedFiles() const {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(m_services.saveDir.Path())) {
        // A file that cannot be read is left out. The keys are bare names, as the constructor
        // takes them.
        if (auto contents = common::ReadWholeFile(entry.path())) files[entry.path().filename()] = std::move(*contents);
    }
    return files;
}

void Replay::Play(std::span<const Step> steps) {
    for (const Step& step : steps) {
        Play(step);
        Settle();
    }
}

// The client's frame comes first, because it may dial or send; the peers then accept the call and
// drop what has arrived.
void Replay::Settle(double seconds) {
    m_client.RunFrame(seconds);
    m_network.proxy.Serve();
    m_network.server.Serve();
}

void Replay::Play(const Step& step) {
    constexpr int kFramesToConnect = 4;
    const uint8_t amount = common::ByteReader(step.data).U8();
    switch (step.As<LinkStep>()) {
        case LinkStep::ProxyMessage: return m_network.proxy.Say(Sealed(step.data));
        case LinkStep::RoomMessage: return m_network.server.Say(Sealed(step.data));
        case LinkStep::ProxyBytes: return m_network.proxy.Say(step.data);
        case LinkStep::RoomBytes: return m_network.server.Say(step.data);
        case LinkStep::CutProxy: return m_network.proxy.Abort();
        case LinkStep::CutRoom: return m_network.server.Abort();
        // Unlike at the table, the wait is a single frame: an amount of 4 gives one of a second,
        // 255 one of 63.75 seconds.
        case LinkStep::Wait: return Settle(amount * kWaitUnitSeconds);
        case LinkStep::Act:
            // Any byte names an act. There are twelve, so 13 wraps to 1, EnterRoom.
            m_client.Act(Step{amount}.As<PlayerAct>());
            // With the Settle that follows each step this makes five frames for a connection to
            // come about.
            for (int frame = 0; frame < kFramesToConnect; ++frame) Settle();
            return;
        case LinkStep::Count: return;
    }
}

Recording::Recording(const Files& saved) {
    using Act = PlayerAct;
    Recorder recorder(saved);
    recorder.rig.Account().Grant(practice::kGoods[0]);
    recorder.Do({Act::LogIn});
    login = recorder.TakeChapter();

    recorder.Do({Act::AskDetails, Act::AskMissions});
    lobby = recorder.TakeChapter();

    recorder.Do({Act::EnterRoom, Act::ShowTable});
    entry = recorder.TakeChapter();

    recorder.Do({Act::Ready, Act::Chat});
    hand = recorder.TakeChapter();

    // The cut comes right after the beginning of the hand, with the hand not yet played out, so
    // that entering again leads back into it.
    recorder.CutRoomLink();
    recorder.Do({Act::LeaveRoom, Act::EnterRoom, Act::ShowTable});
    replay = recorder.TakeChapter();

    recorder.PlayHandOut();
    recorder.Do({Act::ChangeTable, Act::LeaveRoom, Act::LogOut});
    leaving = recorder.TakeChapter();
    // Read after the logout but before the recorder goes, as the save directory belongs to its
    // client.
    files = recorder.client.SavedFiles();
}

}  // namespace fuzz
