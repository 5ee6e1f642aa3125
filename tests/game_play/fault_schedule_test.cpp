// Schedules of faults drawn from a seed, with the player's own acts among them. After each lost link the player has
// the hand back, a table or the rooms screen to use, or one box, soon, quietly and without a storm of dials.
//   KESTR_FAULT_SEEDS=FIRST:COUNT game_play_test --gtest_filter='FaultSchedule*'
// runs other seeds than the fixed ones; a failure prints its schedule and the line that replays it.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

#include "platform/engine/app/application.h"
#include "platform/engine/text/label.h"
#include "tests/game_play/whole_game.h"
#include "tests/game_play/wiretap.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace table_tag;
using practice::Command;
using practice::Phase;
using Clock = std::chrono::microseconds;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr uint32_t kFixedSeeds = 8;
#else
constexpr uint32_t kFixedSeeds = 30;
#endif

// The table's guard of a reconnection, counted from the first loss, and one protocol time-out for the box to come.
constexpr auto kRecoveryBound = 90s + 20s + 5s;
// An entry from the rooms screen has its own, from the tap: the rooms screen's wait, which outlasts the quick game's.
constexpr auto kRoomsScreenWait = 30s;
constexpr auto kEntryBound = kRoomsScreenWait + 1s;
// A hand got back holds once it has lasted so long.
constexpr auto kHeld = 5s;
// After a box, long enough for any guard still running behind it to act.
constexpr auto kQuietAfterBox = 100s;
// After the first retry, dials to one server come about a second apart; frames and timers are not exact.
constexpr auto kDialGap = 700ms;
// The frame of the waits, short enough to see the pacing of dials.
constexpr auto kFrame = 100ms;
// A connect of the proxy given up drops the link, and the game answers the loss by dialling it once more at once,
// as the box comes: that dial is the owner's, not a retry of the row.
constexpr int kDialsAtGiveUp = 1;
// The hall's bound of short links: a proxy that ends three links in a row, each within a second of taking it, is a
// connect given up, with a box, however the faults that ended them came about. An outage short on its own that ends
// the third of a row begun before it gives way to it; one that makes all three itself does not, as its dials come a
// second apart.
constexpr size_t kShortLinksAtGiveUp = 3;
constexpr auto kShortLink = 1s;
// A tap on a room answered sooner than this by "连接超时,请重试。" did not try.
constexpr auto kInstantAnswer = 1s;

enum class Server { Room, Proxy };
enum class Kind { Cut, HangUp, Silent, Refuse, DropAfterFrames, DropOnceBack, Withhold };
enum class Moment { Matching, Deal, Call, Play, BetweenHands, Entering, RoomsScreen };
enum class Act { None, Start, ChangeTable, BackKey, OkOnBox, NewLogin };

struct KindInfo {
    Kind kind;
    const char* name;
    bool lasts;      // Otherwise it is over at once.
    bool cutsFirst;  // The link is cut as it begins, so that its new links meet the fault.
    int shortRoom;   // Up to so many seconds it costs no hand (0: any cut, -1: never promised).
    int shortProxy;
};

constexpr KindInfo kKinds[] = {
    {Kind::Cut, "cut", false, true, 0, 0},
    {Kind::HangUp, "hang up each new link", true, true, 3, 2},
    {Kind::Silent, "stay silent", true, false, 3, 3},
    {Kind::Refuse, "refuse", true, true, 3, 2},
    {Kind::DropAfterFrames, "drop each new link", true, true, -1, -1},
    {Kind::DropOnceBack, "drop each new link once the hand is back", true, true, -1, -1},
    {Kind::Withhold, "withhold", true, true, -1, -1},
};

constexpr const char* kMomentNames[] = {"matching",      "the deal", "a call",          "a play",
                                        "between hands", "entering", "the rooms screen"};
constexpr const char* kActNames[] = {"", "开始游戏", "换桌", "the back key", "OK on a box", "a new login"};

const KindInfo& Info(Kind kind) {
    return kKinds[static_cast<int>(kind)];
}

struct Fault {
    Server server = Server::Room;
    Kind kind = Kind::Cut;
    Moment moment = Moment::Play;
    std::chrono::milliseconds lasts{0};
    size_t afterFrames = 0;             // DropAfterFrames
    std::chrono::milliseconds wait{0};  // DropAfterFrames, DropOnceBack
    Command withheld = Command::QuickGame;
    Act act = Act::None;
    std::chrono::milliseconds actAt{0};  // From the fault's start.
    // Entering: the tap on a room, from the fault's start; before it when negative.
    std::chrono::milliseconds tapAt{0};
};

struct Schedule {
    uint32_t seed = 0;
    std::vector<Fault> faults;
};

std::string Describe(const Fault& fault) {
    std::ostringstream out;
    out << "at " << kMomentNames[static_cast<int>(fault.moment)] << ", the "
        << (fault.server == Server::Room ? "room" : "proxy") << " links: " << Info(fault.kind).name;
    if (fault.kind == Kind::Withhold) {
        out << (fault.withheld == Command::QuickGame ? " the quick game"
                : fault.withheld == Command::Replay  ? " the replay"
                                                     : " the hello");
    }
    if (fault.kind == Kind::DropAfterFrames)
        out << " " << fault.wait.count() << " ms after " << fault.afterFrames << " frames";
    if (fault.kind == Kind::DropOnceBack) out << " " << fault.wait.count() << " ms after";
    if (Info(fault.kind).lasts) out << ", for " << fault.lasts.count() / 1000.0 << " s";
    if (fault.moment == Moment::Entering) out << "; the tap on a room " << fault.tapAt.count() / 1000.0 << " s in";
    if (fault.act != Act::None)
        out << "; " << kActNames[static_cast<int>(fault.act)] << " " << fault.actAt.count() / 1000.0 << " s in";
    return out.str();
}

std::string Describe(const Schedule& schedule) {
    std::ostringstream out;
    out << "seed " << schedule.seed << ":\n";
    for (size_t i = 0; i < schedule.faults.size(); ++i)
        out << "  " << i + 1 << ". " << Describe(schedule.faults[i]) << "\n";
    return out.str();
}

Schedule Draw(uint32_t seed) {
    std::mt19937 random(seed);
    const auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
    // Short outages come often, since they must cost nothing; the long ones try the bounds.
    constexpr std::chrono::milliseconds kLengths[] = {500ms, 1s, 2s, 3s, 3s, 6s, 15s, 45s, 150s};
    constexpr Command kWithheld[] = {Command::QuickGame, Command::Replay, Command::Hello};
    Schedule schedule{.seed = seed};
    for (size_t count = 2 + pick(3); count > 0; --count) {
        Fault fault;
        fault.kind = kKinds[pick(std::size(kKinds))].kind;
        fault.server = pick(2) ? Server::Proxy : Server::Room;
        fault.moment = static_cast<Moment>(pick(std::size(kMomentNames)));
        if (Info(fault.kind).lasts) fault.lasts = kLengths[pick(std::size(kLengths))];
        fault.afterFrames = 1 + pick(6);
        fault.wait = std::chrono::milliseconds(pick(31) * 100);
        fault.withheld = kWithheld[pick(std::size(kWithheld))];
        fault.tapAt = std::chrono::milliseconds(static_cast<int>(pick(31)) * 100 - 1000);
        if (fault.kind == Kind::Withhold)
            fault.server = fault.withheld == Command::QuickGame ? Server::Proxy : Server::Room;
        if (pick(2)) {
            fault.act = static_cast<Act>(1 + pick(std::size(kActNames) - 1));
            fault.actAt = std::chrono::milliseconds(
                pick(std::chrono::duration_cast<std::chrono::milliseconds>(fault.lasts + 4s).count() / 100) * 100);
        }
        schedule.faults.push_back(fault);
    }
    return schedule;
}

std::vector<uint32_t> SeedsToRun() {
    uint32_t first = 1;
    uint32_t count = kFixedSeeds;
    if (const char* range = std::getenv("KESTR_FAULT_SEEDS")) {
        std::istringstream in(range);
        char colon = 0;
        if (!(in >> first >> colon >> count) || colon != ':') {
            std::fprintf(stderr, "KESTR_FAULT_SEEDS is FIRST:COUNT, not \"%s\"\n", range);
            std::exit(2);
        }
    }
    std::vector<uint32_t> seeds;
    for (uint32_t seed = first; seed < first + count; ++seed) seeds.push_back(seed);
    return seeds;
}

// The boxes that a lost link may bring; the others are the player's own questions and the game's news.
bool IsRecoveryBox(int id, int scene) {
    return id == kBoxNoNetwork || (id == kBoxNotice && scene == kLoginSceneTag) || id == kBoxConnectionLost ||
           id == kBoxEnterRoomFailed || id == kBoxBackToHall ||
           (id == kBoxLoginConnectFailed && scene == kLoginSceneTag);
}

double Seconds(Clock time) {
    return std::chrono::duration<double>(time).count();
}

class FaultSchedule : public WholeGame, public testing::WithParamInterface<uint32_t> {
protected:
    FaultSchedule() : WholeGame(GetParam(), 200ms), schedule(Draw(GetParam())) { player.habits = {.calls = 100}; }

    // What the person sees now.
    struct Outlook {
        std::vector<int> boxes;  // Those of a recovery.
        bool handBack = false;   // At a table, seated, linked and not waiting for a reconnection.
        bool roomsReady = false;
        bool loginReady = false;  // Where the person went himself.
    };

    Outlook Look() {
        Outlook outlook;
        stage.Find<PopLayer>([&](PopLayer& each) {
            const int id = each.Tag() - kMessageBoxTagBase;
            if (IsRecoveryBox(id, CurrentScene())) outlook.boxes.push_back(id);
            return false;
        });
        const bool reconnecting = stage.FindPicture("Tips_ReConnected.png") != nullptr;
        outlook.handBack = CurrentScene() == kPlayGameSceneTag && !reconnecting &&
                           rig.Rooms().IsConnected(PracticeRig::kUin) &&
                           (rig.Sitting() || player.Offers(kStart) || player.Offers(kContinue));
        outlook.roomsReady = (CurrentScene() == kSelectRoomSceneTag || CurrentScene() == kSelectGameSceneTag) &&
                             !entering && rig.Proxy().IsConnected(PracticeRig::kUin);
        outlook.loginReady = CurrentScene() == kLoginSceneTag && personLeft && outlook.boxes.empty();
        return outlook;
    }

    Clock Now() const { return common::MonotonicTime(); }

    std::string Showing() {
        std::ostringstream out;
        out << "the " << SceneName(CurrentScene()) << " screen";
        if (stage.FindPicture("Tips_ReConnected.png")) out << ", reconnecting";
        out << (rig.Rooms().IsConnected(PracticeRig::kUin) ? ", room linked" : ", no room link");
        out << (rig.Sitting() ? ", seated" : ", no seat");
        out << (rig.Proxy().IsConnected(PracticeRig::kUin) ? ", proxy linked" : ", no proxy link");
        if (entering) out << ", entering";
        stage.Find<PopLayer>([&](PopLayer& each) {
            out << ", box " << each.Tag() - kMessageBoxTagBase;
            each.FindIf([&](engine::Node& node) {
                if (const auto* label = dynamic_cast<engine::Label*>(&node)) out << " \"" << label->Text() << "\"";
                return false;
            });
            return false;
        });
        return out.str();
    }

    // Notes the dials since the last time and what the person sees, and checks the promises that a frame can show.
    void Watch() {
        const bool boxComes = !boxAt && !Look().boxes.empty();
        int dialsAtGiveUp = 0;
        for (const Wiretap::Call& call : tap.TakeTimedCalls()) {
            const std::string port = call.address.substr(call.address.rfind(':') + 1);
            const bool toRoom = port == std::to_string(rig.Rooms().Port());
            if (!toRoom && port != std::to_string(rig.Proxy().Port())) continue;
            std::vector<Clock>& dials = toRoom ? roomDials : proxyDials;
            dials.push_back(call.at);
            const std::string server = toRoom ? "room" : "proxy";
            Tell(server + " dialled");
            if (boxComes && !toRoom && dialsAtGiveUp < kDialsAtGiveUp) {
                ++dialsAtGiveUp;
            } else {
                ExpectPaced(server, dials);
            }
            ExpectQuietBehindTheBox(server, call.at);
            ExpectTheRecoveryToEnd(call.at);
        }
        const Outlook outlook = Look();
        ExpectOneBox(outlook);
        NoteTheBox(outlook);
        ExpectNobodySeatedBehindTheBox(outlook);
        ExpectOnlyScenesAskedFor();
        NoteWhetherSettled(outlook);
    }

    // P3: after the first retry, about one dial a second to each server.
    void ExpectPaced(const std::string& server, const std::vector<Clock>& dials) {
        if (dials.size() < 3) return;
        const Clock gap = dials.back() - dials[dials.size() - 2];
        if (gap < kDialGap)
            Breach("P3 paced", server + " dialled " + std::to_string(Seconds(gap)) + " s after its last");
    }

    // P2: after the box nothing is dialled; the lobby may keep its own link to the proxy after a failed entry.
    void ExpectQuietBehindTheBox(const std::string& server, Clock at) {
        const bool lobbyKeepsItsProxy =
            server == "proxy" && CurrentScene() != kPlayGameSceneTag && boxId == kBoxEnterRoomFailed;
        if (boxAt && at > *boxAt + 500ms && !lobbyKeepsItsProxy) Breach("P2 quiet", server + " dialled behind the box");
    }

    // P1: a recovery that has not ended with a box or a hand that held does not go on dialling past its bound.
    void ExpectTheRecoveryToEnd(Clock at) {
        if (!boxAt && at > recoveryFrom + (entering ? kEntryBound : kRecoveryBound)) {
            Breach("P1 ends",
                   "still dialling " + std::to_string(Seconds(at - recoveryFrom)) + " s after the loss, with no box");
        }
    }

    // P1: exactly one box.
    void ExpectOneBox(const Outlook& outlook) {
        if (outlook.boxes.size() > 1 || (boxAt && !outlook.boxes.empty() && outlook.boxes.front() != boxId)) {
            Breach("P1 one box", "a second box " + std::to_string(outlook.boxes.back()));
        }
    }

    // P6: a tap on a room is not answered at once while it could still dial.
    void NoteTheBox(const Outlook& outlook) {
        if (outlook.boxes.empty() || boxAt) return;
        boxAt = Now();
        boxId = outlook.boxes.front();
        boxForShortLinks = AfterShortProxyLinks();
        Tell("box " + std::to_string(boxId) + (boxForShortLinks ? ", the third short link of the proxy" : ""));
        resumesAtBox = rig.Noted("resume");
        seatsAtBox = rig.Noted("sit-down");
        const bool dialled = !roomDials.empty() && tappedAt && roomDials.back() >= *tappedAt;
        if (boxId == kBoxEnterRoomFailed && tappedAt && Now() - *tappedAt < kInstantAnswer && couldDial && !dialled) {
            Breach("P6 one answer", "an instant 连接超时 for a tap that could dial");
        }
    }

    // The proxy has just ended the third link in a row that it had taken less than a second before, the first of them
    // taken before the fault began.
    bool AfterShortProxyLinks() {
        const std::deque<practice::TcpServer::EndedLink>& ended = rig.Proxy().LinksItEnded();
        if (ended.size() < kShortLinksAtGiveUp || Now() - ended.back().at >= kShortLink) return false;
        const auto row = ended.end() - kShortLinksAtGiveUp;
        return row->at - row->lived < faultFrom &&
               std::all_of(row, ended.end(),
                           [](const practice::TcpServer::EndedLink& link) { return link.lived < kShortLink; });
    }

    // P2: no answer that comes later seats the person behind the box.
    void ExpectNobodySeatedBehindTheBox(const Outlook& outlook) {
        if (!boxAt || outlook.boxes.empty()) return;
        if (rig.Noted("resume") > resumesAtBox || rig.Noted("sit-down") > seatsAtBox) {
            Breach("P2 quiet", "seated behind the box");
            resumesAtBox = rig.Noted("resume");
            seatsAtBox = rig.Noted("sit-down");
        }
    }

    // P6: never a logout without a box, never a slide into a table that the person did not ask for.
    void ExpectOnlyScenesAskedFor() {
        if (CurrentScene() != lastScene && CurrentScene() != engine::kNoTag) {
            Tell("scene " + SceneName(CurrentScene()));
            if (CurrentScene() == kLoginSceneTag && !boxAt && !personLeft) {
                Breach("P6 one answer", "a logout without a box");
            }
            if (CurrentScene() == kPlayGameSceneTag && lastScene != kPlayGameSceneTag && !entering && !asked) {
                Breach("P6 one answer", "a table that the person did not ask for");
            }
            lastScene = CurrentScene();
        }
        if (CurrentScene() == kPlayGameSceneTag) entering = asked = false;
    }

    void NoteWhetherSettled(const Outlook& outlook) {
        if (entering && boxAt) entering = false;
        // Nothing is on trial on the rooms screen: a link back there is the screen ready to use, and ends the
        // recovery of that loss, however soon the next loss comes.
        roomsReady = outlook.roomsReady && outlook.boxes.empty();
        if (Held() || roomsReady) recoveryFrom = Now();
        if (!outlook.handBack && !outlook.roomsReady && !outlook.loginReady) {
            settledSince.reset();
        } else if (!settledSince) {
            Tell(outlook.handBack ? "the hand back" : outlook.roomsReady ? "the rooms screen ready" : "the login");
            settledSince = Now();
        }
    }

    void Frame() {
        engine::Director::Shared().Tick(std::chrono::duration<double>(kFrame).count());
        if (cutOnceBackAt && Now() >= *cutOnceBackAt) {
            cutOnceBackAt.reset();
            if (dropOnceBack) dropOnceBack->server->CutLinks();
        }
        Watch();
    }

    bool Held() const { return settledSince && Now() - *settledSince >= kHeld; }
    bool Settled() const { return Held() || roomsReady; }

    static std::string SceneName(int scene) {
        switch (scene) {
            case kPlayGameSceneTag: return "table";
            case kSelectRoomSceneTag: return "rooms";
            case kSelectGameSceneTag: return "games";
            case kLoginSceneTag: return "login";
            default: return std::to_string(scene);
        }
    }

    // What happened, for the report of a failure.
    void Tell(const std::string& what) {
        std::ostringstream line;
        line.precision(1);
        line << std::fixed << Seconds(Now() - scheduleStart) << " " << what;
        story.push_back(line.str());
    }

    // The first breach of each promise in each fault is reported; the story tells them all.
    void Breach(const std::string& promise, const std::string& what) {
        Tell("BREAKS " + promise + ": " + what);
        const std::string fault = step ? " (fault " + std::to_string(*step + 1) + ")" : " (the plain cut)";
        if (!breached.insert(promise + fault).second) return;
        std::ostringstream line;
        line.precision(1);
        line << std::fixed << promise << fault << ": " << what << " at " << Seconds(Now() - scheduleStart) << " s";
        breaches.push_back(line.str());
    }

    // The start of a recovery: what the last one knew is forgotten.
    void BeginRecovery() {
        tap.TakeTimedCalls();
        recoveryFrom = Now();
        roomDials.clear();
        proxyDials.clear();
        boxAt.reset();
        settledSince.reset();
        roomsReady = false;
    }

    // ---- Reaching a moment, from wherever the last fault left the person.

    bool IsHandRunning() { return rig.Table() && rig.Table()->IsHandRunning(); }

    bool ClearTheWay() {
        for (int tries = 0; tries < 4; ++tries) {
            const Outlook outlook = Look();
            if (!outlook.boxes.empty()) {
                personLeft = true;
                AnswerBox(outlook.boxes.front());
                stage.StepSeconds(1);
                continue;
            }
            if (Box(kBoxPlayerEscaped)) {
                AnswerBox(kBoxPlayerEscaped);
                continue;
            }
            // A question of his own that is still open: he thinks better of it.
            if (CurrentScene() != kLoginSceneTag && (Box(kBoxLeaveWhilePlaying) || Box(kBoxLeaveRoom))) {
                stage.PressBack();
                stage.StepSeconds(1);
                continue;
            }
            if (CurrentScene() == kLoginSceneTag) {
                personLeft = true;
                // A login that the person has begun is let finish.
                if (!AwaitScene(kSelectGameSceneTag) && !LogIn()) return false;
                stage.StepSeconds(0.5);  // No game starts before the update check.
            }
            break;
        }
        BeginRecovery();
        return true;
    }

    void BreakOffTheHand() {
        rig.Table()->Leave(practice::NextChair(MyChair()));
        if (AwaitBox(kBoxPlayerEscaped)) AnswerBox(kBoxPlayerEscaped);
    }

    bool AtTable() {
        if (CurrentScene() == kPlayGameSceneTag && rig.Sitting()) return true;
        if (CurrentScene() == kPlayGameSceneTag) {
            stage.PressBack();
            if (AwaitBox(kBoxLeaveRoom, 2)) AnswerBox(kBoxLeaveRoom);
            if (!AwaitScene(kSelectRoomSceneTag)) return false;
        }
        asked = true;
        const bool sat = SitDown();
        asked = false;
        return sat;
    }

    bool AtRoomsScreen() {
        if (CurrentScene() == kPlayGameSceneTag) {
            if (IsHandRunning()) BreakOffTheHand();
            player.Act();
            player.TapCornerMenu(FanView::kExitTag);
            return AwaitScene(kSelectRoomSceneTag);
        }
        if (CurrentScene() == kSelectGameSceneTag) {
            TapWidget("Game1");
            return AwaitScene(kSelectRoomSceneTag);
        }
        return CurrentScene() == kSelectRoomSceneTag;
    }

    // A seat lost meanwhile ends the try.
    bool ReachPhase(Phase phase, bool hisTurn) {
        const auto isThere = [&] { return rig.Table() && Hand().phase == phase && (!hisTurn || player.IsAsked()); };
        const auto isPast = [&] { return !rig.Table() || Hand().phase > phase; };
        for (int handsLeft = 6; handsLeft > 0; --handsLeft) {
            if (!IsHandRunning() && !player.StartHand()) return false;
            if (!player.PlayUntil([&] { return isThere() || isPast(); }, 90)) return false;
            if (isThere()) return true;
            if (IsHandRunning()) BreakOffTheHand();
        }
        return false;
    }

    bool Reach(Moment moment) {
        if (!ClearTheWay()) return false;
        switch (moment) {
            case Moment::RoomsScreen: return AtRoomsScreen();
            case Moment::Entering:
                if (!AtRoomsScreen()) return false;
                if (tapLead >= 0ms) {
                    TapARoom();
                    stage.StepSeconds(std::chrono::duration<double>(tapLead).count());
                }
                return true;
            default: break;
        }
        if (!AtTable()) return false;
        switch (moment) {
            case Moment::Matching:
                if (IsHandRunning()) BreakOffTheHand();
                asked = true;
                return player.AskForHand(kChangeTable);
            case Moment::Deal: return ReachPhase(Phase::Dealing, false);
            case Moment::Call: return ReachPhase(Phase::Calling, true);
            case Moment::Play: return ReachPhase(Phase::Playing, false);
            default:
                if (IsHandRunning()) BreakOffTheHand();
                return player.PlayToBalance() || player.Offers(kStart);
        }
    }

    // The way is not always smooth after a fault: a table may just be changing, a scene sliding in.
    bool ReachWithTries(Moment moment) {
        for (int tries = 0; tries < 3; ++tries) {
            if (Reach(moment)) return true;
            stage.StepSeconds(5);
        }
        return false;
    }

    void TapARoom() {
        Tell("the tap on a room");
        TapRoom(Room::Senior);
        entering = true;
        asked = true;
        tappedAt = Now();
    }

    // ---- The faults and the person's acts.

    practice::PacketServer& ServerOf(const Fault& fault) {
        return fault.server == Server::Room ? static_cast<practice::PacketServer&>(rig.Rooms()) : rig.Proxy();
    }

    void Switch(const Fault& fault, bool on) {
        Tell(std::string(on ? "fault on: " : "fault off: ") + Describe(fault));
        practice::PacketServer& server = ServerOf(fault);
        if (on && Info(fault.kind).cutsFirst) server.CutLinks();
        switch (fault.kind) {
            case Kind::Cut: break;
            case Kind::HangUp: server.HangUp(on); break;
            case Kind::Silent: server.Stall(on); break;
            case Kind::Refuse: server.Refuse(on); break;
            case Kind::DropAfterFrames:
                server.DropNewLinks(on ? std::optional(practice::TcpServer::LinkDrop{fault.afterFrames, fault.wait})
                                       : std::nullopt);
                break;
            case Kind::DropOnceBack:
                dropOnceBack = on ? std::optional(DropOnceBack{&server, fault.wait}) : std::nullopt;
                break;
            case Kind::Withhold: on ? server.Ignore(fault.withheld) : server.Serve(fault.withheld); break;
        }
        couldDial =
            !on || !(fault.server == Server::Proxy && (fault.kind == Kind::Refuse || fault.kind == Kind::HangUp));
    }

    void DoAct(Act act) {
        Tell(std::string("the person: ") + kActNames[static_cast<int>(act)]);
        switch (act) {
            case Act::None: return;
            case Act::Start:
            case Act::ChangeTable: {
                if (!Look().boxes.empty()) return;  // Behind a box nothing takes a tap.
                const int button = act == Act::Start ? kStart : kChangeTable;
                if (CurrentScene() == kPlayGameSceneTag && (player.Offers(button) || player.Offers(kContinue))) {
                    asked = true;
                    player.TapButton(player.Offers(button) ? button : kContinue);
                } else if (CurrentScene() == kSelectRoomSceneTag && !entering) {
                    TapARoom();
                }
                break;
            }
            case Act::BackKey: {
                if (!Look().boxes.empty() || CurrentScene() != kPlayGameSceneTag) personLeft = true;
                stage.PressBack();
                constexpr int kQuestions[] = {kBoxLeaveRoom, kBoxLeaveWhilePlaying, kBoxQuitGame};
                stage.StepUntil([&] { return std::ranges::any_of(kQuestions, [&](int id) { return Box(id); }); }, 1);
                // A question of leaving gives way when his turn begins: then he has not left.
                for (const int question : kQuestions) {
                    if (!Box(question)) continue;
                    const BoxAnswer answer = question == kBoxQuitGame ? BoxAnswer::BackKey : BoxAnswer::First;
                    if (AnswerBoxIfStillShown(question, answer)) personLeft = true;
                }
                // Back from the rooms screen gives up an entry under way.
                if (CurrentScene() == kSelectGameSceneTag || CurrentScene() == kLoginSceneTag) entering = false;
                break;
            }
            case Act::OkOnBox:
            case Act::NewLogin: {
                const Outlook outlook = Look();
                if (!outlook.boxes.empty()) {
                    personLeft = true;
                    AnswerBox(outlook.boxes.front());
                }
                if (act == Act::NewLogin && AwaitScene(kLoginSceneTag, 3)) {
                    personLeft = true;
                    stage.StepSeconds(1);
                    SubmitLogin(kAccount, kPassword);
                }
                break;
            }
        }
        // Whatever the person does starts afresh.
        BeginRecovery();
    }

    // ---- One fault, and the promises that it keeps.

    bool ShortForAHand(const Fault& fault) const {
        const int limit = fault.server == Server::Room ? Info(fault.kind).shortRoom : Info(fault.kind).shortProxy;
        return limit >= 0 && fault.lasts <= std::chrono::seconds(limit);
    }

    void Endure(const Fault& fault) {
        BeginRecovery();
        const Clock start = Now();
        faultFrom = start;
        LiveThrough(fault);
        ExpectItToEnd(fault, start);
        ExpectAShortOutageToCostNothing(fault);
        ExpectQuietAfterTheBox();
    }

    // The fault from its start to its end, with the person's act and the tap on a room at their moments.
    void LiveThrough(const Fault& fault) {
        const Clock start = Now();
        const Clock end = start + fault.lasts;
        Switch(fault, true);
        bool on = true;
        bool acted = fault.act == Act::None;
        bool tapped = fault.moment != Moment::Entering || fault.tapAt <= 0ms;
        while (Now() < end || !acted || !tapped) {
            if (!tapped && Now() >= start + fault.tapAt) {
                tapped = true;
                if (CurrentScene() == kSelectRoomSceneTag && Look().boxes.empty()) TapARoom();
                recoveryFrom = Now();
            }
            if (!acted && Now() >= start + fault.actAt) {
                acted = true;
                DoAct(fault.act);
            }
            if (on && Now() >= end) {
                on = false;
                Switch(fault, false);
            }
            Frame();
        }
        if (on) Switch(fault, false);
    }

    // P1: within one bound of the loss, the hand back, a table or rooms screen to use, or one box. A hand that
    // looks back while the fault lasts is not trusted: only what holds after it counts.
    void ExpectItToEnd(const Fault& fault, Clock start) {
        const Clock tap = entering && tappedAt ? *tappedAt : start;
        const Clock bound = std::max({start, lastActAt(start, fault), tap}) + (entering ? kEntryBound : kRecoveryBound);
        while (!boxAt && !Settled() && Now() < std::max(start + fault.lasts, bound) + kHeld) Frame();
        if (!boxAt && !Settled()) {
            Breach("P1 ends",
                   "nothing settled " + std::to_string(Seconds(Now() - start)) + " s after the loss, " + Showing());
        }
        if (boxAt && *boxAt > bound) {
            Breach("P1 ends", "the box came " + std::to_string(Seconds(*boxAt - start)) + " s after the loss");
        }
    }

    // P4: a short outage at the table costs nothing.
    void ExpectAShortOutageToCostNothing(const Fault& fault) {
        const bool atTable = fault.moment != Moment::RoomsScreen && fault.moment != Moment::Entering;
        if (boxAt && !boxForShortLinks && fault.act == Act::None && atTable && ShortForAHand(fault)) {
            Breach("P4 short", "a box " + std::to_string(boxId) + " for a short outage");
        }
    }

    // P2: after the box, nothing more for long enough for any guard to act.
    void ExpectQuietAfterTheBox() {
        if (!boxAt) return;
        const Clock quietUntil = Now() + kQuietAfterBox;
        while (Now() < quietUntil) Frame();
    }

    Clock lastActAt(Clock start, const Fault& fault) const {
        return fault.act == Act::None ? start : start + fault.actAt;
    }

    // Once the schedule is over: a plain cut of the room mid-hand recovers, with one dial of each server.
    void ExpectAPlainCutToRecover() {
        step.reset();
        Tell("then a plain cut");
        tapLead = 0ms;
        const bool reached = ReachWithTries(Moment::Play);
        lastScene = CurrentScene();
        if (!reached) return Breach("P5 nothing carries over", "no hand to play after the schedule, " + Showing());
        BeginRecovery();
        rig.Rooms().CutLinks();
        const Clock start = Now();
        while (!boxAt && !Held() && Now() < start + kRecoveryBound) Frame();
        if (boxAt) return Breach("P5 nothing carries over", "a box " + std::to_string(boxId) + " for a plain cut");
        if (!Held()) return Breach("P5 nothing carries over", "the hand not back after a plain cut");
        // P5: the loss of one link leads to one dial of each server.
        if (roomDials.size() > 1 || proxyDials.size() > 1) {
            Breach("P5 one dial each", std::to_string(roomDials.size()) + " room and " +
                                           std::to_string(proxyDials.size()) + " proxy dials for one cut");
        }
    }

    void Run() {
        scheduleStart = Now();
        if (!SitDown()) return Breach("setup", "could not sit down");
        rig.Rooms().ObserveSent([this](const practice::Message& message) {
            const bool handBack = message.command == Command::Replay || message.command == Command::SitDown;
            if (dropOnceBack && handBack && message.type == practice::MessageType::Answer) {
                cutOnceBackAt = Now() + dropOnceBack->wait;
            }
        });
        for (size_t i = 0; i < schedule.faults.size(); ++i) {
            step = i;
            tapLead = schedule.faults[i].moment == Moment::Entering ? -schedule.faults[i].tapAt : 0ms;
            if (!ReachWithTries(schedule.faults[i].moment)) {
                if (i > 0) step = i - 1;
                Screenshot("seed-" + std::to_string(schedule.seed));
                for (size_t line = rig.journal.size() > 6 ? rig.journal.size() - 6 : 0; line < rig.journal.size();
                     ++line)
                    Tell("the servers noted: " + rig.journal[line]);
                return Breach("P1 usable", std::string("then could not get to ") +
                                               kMomentNames[static_cast<int>(schedule.faults[i].moment)] + ", " +
                                               Showing());
            }
            personLeft = false;
            lastScene = CurrentScene();
            asked = false;
            Endure(schedule.faults[i]);
        }
        ExpectAPlainCutToRecover();
    }

    const Schedule schedule;
    Wiretap tap{{common::GetSettings().proxyPort, common::GetSettings().roomPorts.front(),
                 common::GetSettings().statisticsPort, rig.Web().Port()}};
    std::vector<std::string> breaches;
    std::vector<std::string> story;
    std::set<std::string> breached;

private:
    Clock scheduleStart{};
    std::optional<size_t> step;
    std::vector<Clock> roomDials;
    std::vector<Clock> proxyDials;
    std::optional<Clock> boxAt;
    int boxId = 0;
    bool boxForShortLinks = false;
    Clock faultFrom{};  // The start of the fault being lived through.
    size_t resumesAtBox = 0;
    size_t seatsAtBox = 0;
    std::optional<Clock> settledSince;
    Clock recoveryFrom{};  // The first loss, a later act of the person, or the last hand that held.
    std::optional<Clock> tappedAt;
    std::optional<Clock> cutOnceBackAt;
    struct DropOnceBack {
        practice::PacketServer* server;
        std::chrono::milliseconds wait;
    };
    std::optional<DropOnceBack> dropOnceBack;
    int lastScene = engine::kNoTag;
    bool entering = false;
    bool asked = false;       // The person asked for a table.
    bool personLeft = false;  // The person answered a box, or left, so the login screen is his doing.
    bool couldDial = true;
    bool roomsReady = false;               // The rooms screen ready to use, with no box.
    std::chrono::milliseconds tapLead{0};  // How long before the fault the tap on a room comes.
};

TEST_P(FaultSchedule, KeepsThePromises) {
    SCOPED_TRACE(Describe(schedule));
    Run();
    std::ostringstream report;
    for (const std::string& breach : breaches) report << "  " << breach << "\n";
    report << "what happened:\n";
    for (const std::string& line : story) report << "  " << line << "\n";
    EXPECT_TRUE(breaches.empty()) << Describe(schedule) << "breaks:\n"
                                  << report.str() << "replay: KESTR_FAULT_SEEDS=" << schedule.seed
                                  << ":1 build/release/tests/game_play_test --gtest_filter='FaultSchedule*'";
}

INSTANTIATE_TEST_SUITE_P(, FaultSchedule, testing::ValuesIn(SeedsToRun()),
                         [](const testing::TestParamInfo<uint32_t>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

}  // namespace
}  // namespace test
