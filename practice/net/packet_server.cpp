/*
 * Takes frames off each link, finds out who sent them and passes the deciphered requests to
 * OnRequest. ReadRequest remembers the signer and key of a link in m_callers, and SendMessage
 * needs that entry to seal what goes back, so a link that has not yet sent a valid signed packet
 * gets nothing. Ignored commands, set results and held links change this path at fixed points.
 */
#include "practice/net/packet_server.h"

#include "practice/accounts/account.h"

namespace practice {

bool PacketServer::IsConnected(uint32_t uin) const {
    return std::ranges::any_of(m_callers, [uin](const auto& entry) { return entry.second.uin == uin; });
}

void PacketServer::Serve(Command command) {
    m_ignored.erase(command);
    m_results.erase(command);
}

void PacketServer::Hold(std::optional<Command> from) {
    m_holdFrom = from;
    // The empty value frees the held links; naming another command leaves them held.
    if (!from) m_held.clear();
}

void PacketServer::Notify(LinkId link, Command command, const common::ByteWriter& body) {
    SendMessage(link, {.command = command, .type = MessageType::Notice, .body = body.ToBytes()});
}

void PacketServer::NotifyAccount(uint32_t uin, Command command, const common::ByteWriter& body) {
    for (const auto& [link, caller] : m_callers) {
        if (caller.uin == uin) Notify(link, command, body);
    }
}

void PacketServer::Answer(const Request& request, const common::ByteWriter& body) {
    // The request's command, sequence and target are repeated, so the client can match the answer
    // to it.
    SendMessage(request.link, {request.command, MessageType::Answer, request.sequence, request.target, body.ToBytes()});
}

void PacketServer::SendMessage(LinkId link, const Message& message) {
    const auto caller = m_callers.find(link);
    if (caller == m_callers.end()) return;
    // The message that starts the hold is itself held back. Held messages are dropped, not queued,
    // so ending the hold lets through just what is sent afterwards.
    if (m_holdFrom == message.command) m_held.insert(link);
    if (m_held.contains(link)) return;
    if (m_sentObserver) m_sentObserver(message);
    Send(link, Seal(message, caller->second.uin, caller->second.key));
}

size_t PacketServer::OnBytes(LinkId link, common::ByteView bytes) {
    const std::optional<size_t> size = FrameSize(bytes);
    if (!size) return 0;

    if (const std::optional<Request> request = ReadRequest(link, bytes.first(*size))) {
        if (m_observer) m_observer(*request);
        if (!m_ignored.contains(request->command)) OnRequest(*request);
    }
    // A frame that could not be read is used up as well, so a bad packet is dropped and the next
    // one is reached.
    return *size;
}

// A signature names its account and yields the key. A packet without one is that of the link's last signer.
std::optional<PacketServer::Caller> PacketServer::Identify(LinkId link, const Envelope& envelope) const {
    if (!envelope.signature.empty()) {
        return Caller{AccountOf(envelope.signature), DeriveSessionKey(m_secret, envelope.signature)};
    }
    const auto known = m_callers.find(link);
    if (known == m_callers.end()) return std::nullopt;
    return known->second;
}

std::optional<Request> PacketServer::ReadRequest(LinkId link, common::ByteView frame) {
    const std::optional<Envelope> envelope = ReadEnvelope(frame);
    const std::optional<Caller> caller = envelope ? Identify(link, *envelope) : std::nullopt;
    // The number in the clear head must be that of the signer, and a robot's number is refused
    // even with a good signature.
    if (!caller || caller->uin != envelope->uin || IsRobot(caller->uin)) return std::nullopt;
    std::optional<Message> message = Open(*envelope, caller->key);
    if (!message) return std::nullopt;

    // The link changes hands only after the message has deciphered, so a packet with a wrong
    // signature leaves the earlier caller in place.
    m_callers[link] = *caller;
    Request request{std::move(*message), link, caller->uin};
    if (const auto failure = m_results.find(request.command); failure != m_results.end()) {
        request.result = failure->second;
    }
    return request;
}

}  // namespace practice
