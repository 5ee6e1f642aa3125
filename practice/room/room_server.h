// The server of all three rooms. It lets people in, and gives each a table of his own with three robots.
#pragma once

#include <memory>

#include "practice/room/sitting.h"

namespace practice {

struct TableOptions {
    uint32_t seed = 0;  // Of the seating and the cards.
    std::chrono::milliseconds robotDelay = kRobotDelay;
};

class RoomServer final : public PacketServer {
public:
    RoomServer(std::string secret, const TableOptions& options, AccountStore& accounts, const Journal& journal,
               std::function<void(const Account&, const Mission&)> onMissionDone);

    // Lets the tables act, by common/clock.h.
    void Update();
    std::optional<std::chrono::microseconds> NextDeadline() const;

    // Null while the account has no seat.
    Sitting* SittingOf(uint32_t uin);

private:
    void OnRequest(const Request& request) override;
    void OnClosed(LinkId link) override;

    void Login(const Request& request);
    void EnterRoom(const Request& request);
    void Synchronize(const Request& request);
    void SitDown(const Request& request);
    void RefuseSitDown(const Request& request, int16_t result);
    void RefuseKick(const Request& request);
    void Replay(const Request& request);
    void Ready(const Request& request);
    void Leave(const Request& request);
    void PassToTable(const Request& request);

    void AnswerResult(const Request& request, int16_t result);
    Sitting* SittingOn(const Request& request);
    Sitting* HandOf(uint32_t uin);
    TableSetup DrawTable(uint32_t uin, const Room& room);

    const TableOptions m_options;
    RoomServices m_services;
    Random m_random;
    std::map<LinkId, const Room*> m_entered;
    std::map<uint32_t, std::unique_ptr<Sitting>> m_sittings;  // By account.
    int16_t m_lastTableId = 0;
};

}  // namespace practice
