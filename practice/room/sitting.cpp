/*
 * The table calls back here when a hand starts, ends or has a message, and the callbacks turn that
 * into booked beans and room packets. Whatever does not answer a request goes through Notify,
 * which drops it while no link is set, so the table can play on with nobody listening. Seat and
 * Resume set the link, Vacate clears it, and Forfeit and Kick take the person out of the game
 * before they vacate.
 */
#include "practice/room/sitting.h"

#include <cinttypes>

namespace practice {

// The table gets this object as its listener before m_link is constructed, because that member is
// declared after m_table. A callback out of the table's constructor must therefore not reach
// Notify.
Sitting::Sitting(RoomServices& services, const Room& room, int16_t tableId, const TableSetup& setup)
    : m_services(services), m_room(room), m_tableId(tableId), m_table(setup, *this) {}

void Sitting::Seat(const Request& request) {
    // Set first, since the events below are dropped without a link.
    m_link = request.link;
    const Presence person = Person();
    m_services.journal.Note("sit-down account=%u room=%d table=%d chair=%d", person.account.uin, m_room.sceneId,
                            m_tableId, person.chair);
    m_services.server.Answer(request, room_message::Seated(m_room.roomId, person));

    for (Chair chair = NextChair(person.chair); chair != person.chair; chair = NextChair(chair)) {
        // A robot who has lost too much, or won too much, comes with a fresh purse.
        Account& robot = AccountAt(chair);
        // With limits of 1000 and 50000, a purse of 300 becomes 2000 and one of 90000 becomes
        // 50000.
        robot.beans = std::clamp<int64_t>(robot.beans, 2 * m_room.lowerLimit, m_room.upperLimit);

        const Presence seated = At(chair);
        // Entering the room comes before sitting down, so this presence names no table or chair
        // yet.
        Announce(RoomEvent::Enter, {robot, seated.playerId});
        Announce(RoomEvent::SitDown, seated);
        Announce(RoomEvent::Ready, seated);
    }
    m_table.Welcome();
}

void Sitting::Resume(const Request& request) {
    m_link = request.link;
    m_services.journal.Note("resume account=%u table=%d", Person().account.uin, m_tableId);
    const Presence players[kChairCount] = {At(0), At(1), At(2), At(3)};
    m_services.server.Answer(request, room_message::Replay(m_room.roomId, Person(), players));
    // Repeats the event for the new link, without charging the ticket again.
    Announce(RoomEvent::GameStart, Person());
    m_table.Welcome();
}

void Sitting::Vacate() {
    if (!m_link) return;
    // Cleared before the table hears of it, so that nothing it sends in response goes to the old
    // link; IsOver below also depends on it.
    m_link.reset();
    m_table.OnHumanAway();
    m_services.journal.Note("stand-up account=%u seat=%s", Person().account.uin, IsOver() ? "free" : "held");
}

void Sitting::Forfeit() {
    // The link is still set here, so what the table sends about the end reaches the client.
    m_table.Leave(Person().chair);
    Vacate();
}

void Sitting::Kick(KickReason reason) {
    m_table.Leave(Person().chair);
    // Must precede Vacate, after which Notify would drop it.
    Notify(Command::RoomEvents, room_message::Kick(m_room.roomId, ++m_services.eventSequence, Person(), reason));
    Vacate();
}

void Sitting::Talk(common::ByteView line) {
    Notify(Command::TableTalk, room_message::Talk(Person().playerId, line));
}

void Sitting::OnGameMessage(common::ByteView message) {
    Notify(Command::TableEvents, room_message::TableEvent(m_room.roomId, message));
}

void Sitting::OnHandStarted() {
    for (Chair chair = 0; chair < kChairCount; ++chair) AccountAt(chair).AddBeans(-m_room.ticket);
    m_services.accounts.Save(Person().account);
    Announce(RoomEvent::GameStart, Person());
}

// The client asks the proxy for the new beans when it sees the hand end; by then they are booked.
void Sitting::OnHandEnded(const HandState& hand, const Score& score) {
    // A winner is owed his stake even when the losers' purses pay him little or nothing of it.
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        // The stake decides who has won: a stake of 400 with 0 beans paid still counts as a win.
        AccountAt(chair).RecordHand(score.beans[chair], score.stakes[chair] > 0);
    }

    const Chair chair = Person().chair;
    Account& person = AccountAt(chair);
    const Mission* done = score.stakes[chair] > 0 ? person.AdvanceMission(m_room.sceneId) : nullptr;
    // Saved after both the hand and the mission are entered, so that one save covers them.
    m_services.accounts.Save(person);
    m_services.journal.Note("balance account=%u winner=%d multiple=%" PRId64 " won=%" PRId64 " beans=%" PRId64,
                            person.uin, hand.winner, score.publicMultiple, score.beans[chair], person.beans);

    for (Chair each = 0; each < kChairCount; ++each) Announce(RoomEvent::ScoreChange, At(each));
    Announce(RoomEvent::GameEnd, Person());
    if (done) m_services.onMissionDone(person, *done);
}

void Sitting::OnNote(const std::string& line) {
    // Passed as an argument, so a percent sign in the line is not read as a format.
    m_services.journal.Note("%s", line.c_str());
}

Account& Sitting::AccountAt(Chair chair) const {
    return m_services.accounts.Get(m_table.Setup().players[chair].uin);
}

Presence Sitting::At(Chair chair) const {
    return {AccountAt(chair), m_table.Setup().players[chair].playerId, m_tableId, chair,
            m_table.IsHandRunning() ? PlayerStatus::Playing : PlayerStatus::Seated};
}

void Sitting::Notify(Command command, const Body& body) {
    if (m_link) m_services.server.Notify(*m_link, command, body);
}

// The number rises even when the event is dropped, so a client may see gaps, but a later event has
// the higher number.
void Sitting::Announce(RoomEvent event, const Presence& actor) {
    Notify(Command::RoomEvents, room_message::Event(m_room.roomId, ++m_services.eventSequence, event, actor));
}

}  // namespace practice
