/*
 * Answers a client's requests to log in, fetch the directory, look up players and missions, and
 * find the room for a scene. OnRequest gives the requests that need work of their own a case each,
 * and sends the plain questions about an account through kQueries. Both ways end in Answer, with a
 * body built here or by the answer functions.
 */
#include "practice/proxy/access_proxy.h"

#include <cinttypes>

#include "practice/proxy/directory.h"
#include "practice/proxy/player_answers.h"

namespace practice {
namespace {

constexpr int16_t kNoSuchRoom = 1;

// A question about one account, which need not be the asker's.
struct Query {
    Command command;
    // Offset in bytes from the start of the request's body, as NumberAt takes it; it differs by
    // command.
    size_t accountAt;
    Body (*answer)(const Account&, int16_t result);
};

constexpr Query kQueries[] = {
    {Command::PlayerDetail, 1, answer::PlayerDetail},   {Command::Beans, 2, answer::Beans},
    {Command::OwnedItems, 2, answer::OwnedItems},       {Command::VipNick, 2, answer::VipNick},
    {Command::MissionLogin, 0, answer::MissionSession}, {Command::MissionLogout, 0, answer::MissionSession},
    {Command::MissionStatus, 0, answer::MissionStatus},
};

uint32_t NumberAt(const Request& request, size_t position) {
    common::ByteReader in(request.body);
    in.Skip(position);
    return in.U32();
}

}  // namespace

void AccessProxy::AnnounceMission(const Account& account, const Mission& mission) {
    NotifyAccount(account.uin, Command::MissionComplete, answer::MissionComplete(account, mission));
}

void AccessProxy::OnRequest(const Request& request) {
    switch (request.command) {
        case Command::BaseInfo: return Login(request);
        case Command::Directory: return Answer(request, DirectoryAnswer(request));
        case Command::QuickGame: return AssignRoom(request);
        case Command::Heartbeat: return Answer(request, Body());
        default: break;
    }
    const Query* query = std::ranges::find(kQueries, request.command, &Query::command);
    // A command in neither the switch nor the table gets no answer.
    if (query == std::end(kQueries)) return;
    Answer(request, query->answer(m_accounts.Get(NumberAt(request, query->accountAt)), request.result));
}

// The base info is the first thing that a client asks for.
void AccessProxy::Login(const Request& request) {
    Account& account = m_accounts.Get(request.uin);
    if (request.result == 0) {
        // The top-up comes before the note, so the journal shows the beans after it. A login that
        // carries an error skips both, but is still answered.
        if (account.TopUp()) m_accounts.Save(account);
        m_journal.Note("login account=%u beans=%" PRId64, account.uin, account.beans);
    }
    Answer(request, answer::BaseInfo(account, request.result));
}

// A scene has one room on one server, so whoever comes back finds the table that he left.
void AccessProxy::AssignRoom(const Request& request) {
    constexpr size_t kSceneAt = 18;
    // The zero word, the account and the scene id written twice make 2 + 4 + 4 + 4 = 14 bytes.
    constexpr int16_t kBlockLength = 14;
    const uint32_t sceneId = NumberAt(request, kSceneAt);
    const Room* room = FindRow(kRooms, &Room::sceneId, sceneId);

    Body out;
    // An unknown scene replaces the request's own result with kNoSuchRoom and gives -1 as the
    // room.
    out.I16(room ? request.result : kNoSuchRoom).I16(kRoomServerId).I16(room ? room->roomId : -1);
    out.I16(kBlockLength).I16(0).U32(request.uin).U32(sceneId).U32(sceneId).U32(0);
    Answer(request, out);
}

}  // namespace practice
