// The base of every command handler. A handler adds its commands, its fields and its events:
//
//     void LeaveRoom(int16_t roomId, uint32_t uin) override {
//         StartEncodeEx({.command = kLeaveRoom, .sequence = NextSequence(), .secondWord = roomId}).Encode(uin);
//         EndEncodeEx(kSendEnciphered, kUnsigned, Monitored("room ID = %d", roomId));
//     }
//     bool IsInCommandScope(uint16_t command) const override { return command == kLeaveRoom; }
//     void DecodeMessageBody(IDecodeHelper& decoder, const _tagMsgHead&, std::span<const uint8_t>) override {
//         FireEvent(&ILeaveRoomProtocolHandlerEvent::OnLeaveRoomResult, decoder.Read<int16_t>());
//     }
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "hall/api/event_producer.h"
#include "hall/transport/packet/base_protocol_handler.h"
#include "hall/transport/packet/inner_message.h"

namespace LxGame {

// Whether a request asks for the login signature even where its dialog id needs none.
inline constexpr bool kSigned = true;
inline constexpr bool kUnsigned = false;

template <class HandlerInterface, class EventInterface, size_t BufferSize = 32768>
class IProtocolHandlerImpl : public KOR::IEventProducerImpl<EventInterface, HandlerInterface> {
public:
    IProtocolHandlerImpl() { CreateHelperObjects(); }
    ~IProtocolHandlerImpl() override { ReleaseHelperObjects(); }

    void SetBaseProtocolHandler(IBaseProtocolHandler* link) override { m_link = link; }

    bool IsInCommandScope(std::span<const uint8_t> message) const override {
        CDecodeHelper decoder(message);
        _tagMsgHead head;
        DecodeMessageHeader(decoder, head);
        return IsInCommandScope(static_cast<uint16_t>(head.command)) || IsInCommandScope(head);
    }

    bool ReceivePackage(std::span<const uint8_t> message) override {
        m_receivedLength = static_cast<int>(message.size());
        CDecodeHelper decoder(message);
        _tagMsgHead head;
        DecodeMessageHeader(decoder, head);
        if (const auto body = DecodeBodyLength(decoder)) DecodeMessageBody(decoder, head, *body);
        return true;
    }

protected:
    // `decoder` stands at the first byte of `body`. Both live only during the call.
    virtual void DecodeMessageBody(IDecodeHelper& decoder, const _tagMsgHead& head, std::span<const uint8_t> body) = 0;
    virtual bool IsInCommandScope(uint16_t /*command*/) const { return false; }
    virtual bool IsInCommandScope(const _tagMsgHead& /*head*/) const { return false; }

    // Begins a request; the command's fields go to the encoder that is returned.
    IEncodeHelper& StartEncodeEx(const _tagMsgHead& head) {
        m_requestHead = head;
        m_encoder->SetBuffer(m_byarrSendPackageBuffer);
        EncodeMessageHeader(*m_encoder, head);
        m_encoder->EncodeInt16(0);
        return *m_encoder;
    }

    // Finishes the request and sends it, if there is a link. False when none was begun.
    bool EndEncodeEx(uint32_t flags, bool addSignature, const MonitorItem& item = {}) {
        if (!m_encoder->IsValid()) return false;
        EncodeBodyLength(*m_encoder);
        const std::span<const uint8_t> message = m_encoder->GetEncoded();
        m_encoder->CancelBuffer();
        if (m_link) m_link->SendPackage(message, flags, addSignature, item);
        return true;
    }

    // The monitor item of the request being built, with a printf-style description.
    template <class... Args>
    MonitorItem Monitored(const char* format, Args... args) const {
        MonitorItem item = Monitored();
        if constexpr (sizeof...(args) == 0) {
            item.text = format;
        } else {
            item.FormatMessage(format, args...);
        }
        return item;
    }
    MonitorItem Monitored() const { return {.messageId = m_requestHead.command, .sequence = m_requestHead.sequence}; }

    uint32_t NextSequence() { return ++m_sequence; }
    uint32_t GetSequence() const { return m_sequence; }
    int GetReceivedLength() const { return m_receivedLength; }
    // For a request that is built over several calls; it refuses every field while none is begun.
    IEncodeHelper& GetEncoder() { return *m_encoder; }

private:
    // Only the encoder is kept. Each message gets a decoder of its own, as a listener may cause the next to arrive.
    void CreateHelperObjects() { m_encoder.emplace(); }
    void ReleaseHelperObjects() { m_encoder.reset(); }

    static constexpr int kInitialReceivedLength = 1024;
    static inline std::array<uint8_t, BufferSize> m_byarrSendPackageBuffer{};

    IBaseProtocolHandler* m_link = nullptr;
    std::optional<CEncodeHelper> m_encoder;
    _tagMsgHead m_requestHead;
    uint32_t m_sequence = 0;
    int m_receivedLength = kInitialReceivedLength;
};

}  // namespace LxGame
