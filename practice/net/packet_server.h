// What the access proxy and the room server share: packets in and out, and knowing whose each link is.
#pragma once

#include <functional>
#include <optional>
#include <set>

#include "practice/net/packet.h"
#include "practice/net/tcp_server.h"

namespace practice {

struct Request : Message {
    LinkId link = 0;
    uint32_t uin = 0;    // Proven by the session key.
    int16_t result = 0;  // What the answer is to say; a request that fails has no effect.
};

class PacketServer : public TcpServer {
public:
    explicit PacketServer(std::string secret) : m_secret(std::move(secret)) {}

    bool IsConnected(uint32_t uin) const;

    // For tests: sees every request that deciphers, ignored ones too.
    void Observe(std::function<void(const Request&)> observer) { m_observer = std::move(observer); }
    void ObserveSent(std::function<void(const Message&)> observer) { m_sentObserver = std::move(observer); }
    void Ignore(Command command) { m_ignored.insert(command); }
    void Fail(Command command, int16_t result) { m_results[command] = result; }
    // Undoes both.
    void Serve(Command command);
    // A link stops carrying anything to its client from the first message of this command on, while the client may go
    // on sending, as behind a relay that holds what comes after. Ends with Hold(std::nullopt).
    void Hold(std::optional<Command> from);

    void Answer(const Request& request, const common::ByteWriter& body);
    // A message that nobody asked for, on one link or on every link of an account.
    void Notify(LinkId link, Command command, const common::ByteWriter& body);
    void NotifyAccount(uint32_t uin, Command command, const common::ByteWriter& body);

protected:
    virtual void OnRequest(const Request& request) = 0;
    void OnClosed(LinkId link) override {
        m_callers.erase(link);
        m_held.erase(link);
    }

private:
    struct Caller {
        uint32_t uin = 0;
        SessionKey key{};
    };

    size_t OnBytes(LinkId link, common::ByteView bytes) final;
    std::optional<Caller> Identify(LinkId link, const Envelope& envelope) const;
    std::optional<Request> ReadRequest(LinkId link, common::ByteView frame);
    void SendMessage(LinkId link, const Message& message);

    const std::string m_secret;
    std::map<LinkId, Caller> m_callers;
    std::function<void(const Request&)> m_observer;
    std::function<void(const Message&)> m_sentObserver;
    std::set<Command> m_ignored;
    std::map<Command, int16_t> m_results;
    std::optional<Command> m_holdFrom;
    std::set<LinkId> m_held;
};

}  // namespace practice
