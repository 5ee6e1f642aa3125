// One person's stay at a table: it links the table to his client, and books every hand to the four accounts.
#pragma once

#include <functional>

#include "practice/accounts/account_store.h"
#include "practice/journal.h"
#include "practice/net/packet_server.h"
#include "practice/room/room_messages.h"
#include "practice/table/game_table.h"

namespace practice {

// What all the tables of a server share.
struct RoomServices {
    PacketServer& server;
    AccountStore& accounts;
    const Journal& journal;
    std::function<void(const Account&, const Mission&)> onMissionDone;
    int32_t eventSequence = 0;  // The client drops an event whose number is lower than the last.
};

class Sitting final : private TableListener {
public:
    Sitting(RoomServices& services, const Room& room, int16_t tableId, const TableSetup& setup);

    // Both answer the request, and then show the client the table.
    void Seat(const Request& request);
    void Resume(const Request& request);

    // The person is gone. A running hand goes on without him, and he may come back to it.
    void Vacate();
    // The person is gone for good: a running hand ends at his cost.
    void Forfeit();
    void Kick(KickReason reason);
    void Talk(common::ByteView line);

    bool IsOn(LinkId link) const { return m_link == link; }
    bool IsOver() const { return !m_link && !m_table.IsHandRunning(); }
    const Room& GetRoom() const { return m_room; }
    GameTable& Table() { return m_table; }
    const GameTable& Table() const { return m_table; }
    Presence Person() const { return At(m_table.Setup().humanChair); }

private:
    void OnGameMessage(common::ByteView message) override;
    void OnHandStarted() override;
    void OnHandEnded(const HandState& hand, const Score& score) override;
    int64_t BeansAt(Chair chair) const override { return AccountAt(chair).beans; }
    void OnNote(const std::string& line) override;

    Account& AccountAt(Chair chair) const;
    Presence At(Chair chair) const;
    void Notify(Command command, const Body& body);
    void Announce(RoomEvent event, const Presence& actor);

    RoomServices& m_services;
    const Room& m_room;
    const int16_t m_tableId;
    GameTable m_table;
    std::optional<LinkId> m_link;
};

}  // namespace practice
