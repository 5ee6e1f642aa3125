#include "practice/room/room_server.h"

namespace practice {
namespace {

constexpr int16_t kRefused = 1;
constexpr int16_t kWrongState = 29;  // No hand to come back to, or one that cannot be left.
constexpr int16_t kMayNotKick = 30;

// A person meets nobody but the robots of his table, so player ids need differ only there.
constexpr int16_t kPersonId = 1;
constexpr int16_t kFirstRobotId = 2;
constexpr int16_t kTableCount = 100;

constexpr size_t kAccountAndTickBytes = 8;  // What every request to a table begins with.

// The bytes of a game message or a chat line, which follow a 16-bit length.
common::ByteView Payload(const Request& request) {
    constexpr size_t kListenerBytes = 6;
    common::ByteReader in(request.body);
    in.Skip(kAccountAndTickBytes + (request.command == Command::Talk ? kListenerBytes : 0));
    return in.Take(in.U16());
}

// The player id of the one whom a kick is about; 0 when the request is cut short.
int16_t KickTarget(const Request& request) {
    common::ByteReader in(request.body);
    in.Skip(kAccountAndTickBytes);
    return in.I16();
}

}  // namespace

RoomServer::RoomServer(std::string secret, const TableOptions& options, AccountStore& accounts, const Journal& journal,
                       std::function<void(const Account&, const Mission&)> onMissionDone)
    : PacketServer(std::move(secret)),
      m_options(options),
      m_services{*this, accounts, journal, std::move(onMissionDone)},
      m_random(options.seed) {}

void RoomServer::Update() {
    for (auto& [uin, sitting] : m_sittings) {
        if (!sitting->IsOver()) sitting->Table().Update();
    }
    std::erase_if(m_sittings, [](const auto& entry) { return entry.second->IsOver(); });
}

std::optional<std::chrono::microseconds> RoomServer::NextDeadline() const {
    std::optional<std::chrono::microseconds> next;
    for (const auto& [uin, sitting] : m_sittings) {
        const auto deadline = sitting->Table().Deadline();
        if (deadline && (!next || deadline < next)) next = deadline;
    }
    return next;
}

Sitting* RoomServer::SittingOf(uint32_t uin) {
    const auto found = m_sittings.find(uin);
    return found == m_sittings.end() || found->second->IsOver() ? nullptr : found->second.get();
}

Sitting* RoomServer::SittingOn(const Request& request) {
    Sitting* sitting = SittingOf(request.uin);
    return sitting && sitting->IsOn(request.link) ? sitting : nullptr;
}

Sitting* RoomServer::HandOf(uint32_t uin) {
    Sitting* sitting = SittingOf(uin);
    return sitting && sitting->Table().IsHandRunning() ? sitting : nullptr;
}

// The client needs no answer to the other requests, and would log one to a game message as an error.
void RoomServer::OnRequest(const Request& request) {
    switch (request.command) {
        case Command::Login: return Login(request);
        case Command::EnterRoom: return EnterRoom(request);
        case Command::Synchronize: return Synchronize(request);
        case Command::SitDown: return SitDown(request);
        case Command::Replay: return Replay(request);
        case Command::Ready: return Ready(request);
        case Command::StandUp:
        case Command::LeaveRoom: return Leave(request);
        case Command::GameMessage:
        case Command::Talk: return PassToTable(request);
        case Command::KickPlayer: return RefuseKick(request);
        case Command::Hello: return AnswerResult(request, request.result);
        default: return;
    }
}

void RoomServer::OnClosed(LinkId link) {
    PacketServer::OnClosed(link);
    m_entered.erase(link);
    for (auto& [uin, sitting] : m_sittings) {
        if (sitting->IsOn(link)) sitting->Vacate();
    }
}

void RoomServer::AnswerResult(const Request& request, int16_t result) {
    Answer(request, Body().I16(result));
}

// The client may have given up a link that still looks open from here.
void RoomServer::Login(const Request& request) {
    if (Sitting* sitting = SittingOf(request.uin); sitting && request.result == 0) sitting->Vacate();
    Answer(request, room_message::Login(request.result, kPersonId));
}

void RoomServer::EnterRoom(const Request& request) {
    const Room* room = FindRow(kRooms, &Room::roomId, request.target);
    const int16_t result = room ? request.result : kRefused;
    if (result == 0) {
        if (Sitting* hand = HandOf(request.uin); hand && &hand->GetRoom() != room) hand->Forfeit();
        m_entered[request.link] = room;
        m_services.journal.Note("enter account=%u room=%d", request.uin, room->sceneId);
    }
    Answer(request, room_message::Entered(result));
}

// A player who is reported at a table asks to be put back there.
void RoomServer::Synchronize(const Request& request) {
    if (!m_entered.contains(request.link)) return;
    const Sitting* hand = HandOf(request.uin);
    const Presence self = hand ? hand->Person() : Presence{m_services.accounts.Get(request.uin), kPersonId};
    Answer(request, room_message::Synchronized(request.result, self));
}

// For one who is seated already, this is a change of table.
void RoomServer::SitDown(const Request& request) {
    const auto entered = m_entered.find(request.link);
    if (request.result != 0) return RefuseSitDown(request, request.result);
    if (entered == m_entered.end()) return RefuseSitDown(request, kRefused);
    if (HandOf(request.uin)) return RefuseSitDown(request, kWrongState);

    const Room& room = *entered->second;
    m_lastTableId = m_lastTableId % kTableCount + 1;
    std::unique_ptr<Sitting>& sitting = m_sittings[request.uin];
    sitting = std::make_unique<Sitting>(m_services, room, m_lastTableId, DrawTable(request.uin, room));
    sitting->Seat(request);
}

void RoomServer::RefuseSitDown(const Request& request, int16_t result) {
    Answer(request, room_message::SitDownRefused(result));
}

// Nobody is sent away from a practice table but by the server itself.
void RoomServer::RefuseKick(const Request& request) {
    Answer(request, room_message::KickRefused(kMayNotKick, KickTarget(request)));
}

void RoomServer::Replay(const Request& request) {
    Sitting* hand = m_entered.contains(request.link) ? HandOf(request.uin) : nullptr;
    if (request.result != 0) return AnswerResult(request, request.result);
    hand ? hand->Resume(request) : AnswerResult(request, kWrongState);
}

void RoomServer::Ready(const Request& request) {
    Sitting* sitting = SittingOn(request);
    const int16_t result = sitting ? request.result : kRefused;
    AnswerResult(request, result);
    if (result != 0) return;
    m_services.journal.Note("ready account=%u", request.uin);
    sitting->Table().OnHumanReady();
}

// A client that has lost the proxy leaves just as one whose player has had enough, and then comes back.
void RoomServer::Leave(const Request& request) {
    AnswerResult(request, request.result);
    if (request.result != 0) return;
    if (Sitting* sitting = SittingOn(request)) sitting->Vacate();
    if (request.command == Command::LeaveRoom && m_entered.erase(request.link)) {
        m_services.journal.Note("leave account=%u", request.uin);
    }
}

void RoomServer::PassToTable(const Request& request) {
    Sitting* sitting = SittingOn(request);
    if (!sitting) return;
    const common::ByteView payload = Payload(request);
    request.command == Command::Talk ? sitting->Talk(payload) : sitting->Table().OnHumanMessage(payload);
}

TableSetup RoomServer::DrawTable(uint32_t uin, const Room& room) {
    TableSetup setup{.players = {},
                     .humanChair = static_cast<Chair>(m_random() % kChairCount),
                     .sceneId = room.sceneId,
                     .baseMultiple = room.multiple,
                     .lowerLimit = room.lowerLimit,
                     .upperLimit = room.upperLimit,
                     .ticket = room.ticket,
                     .seed = static_cast<uint32_t>(m_random()),
                     .robotDelay = m_options.robotDelay};
    const std::vector<uint32_t> robots = AccountStore::RobotsOf(room);
    const size_t firstRobot = m_random() % robots.size();
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        setup.players[chair] = {robots[(firstRobot + chair) % robots.size()],
                                static_cast<int16_t>(kFirstRobotId + chair)};
    }
    setup.players[setup.humanChair] = {uin, kPersonId};
    return setup;
}

}  // namespace practice
