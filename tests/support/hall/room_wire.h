// The room server's side of the wire for tests without sockets: message bodies written field by field, and a link
// that keeps what the client sends.
#pragma once

#include <string>
#include <vector>

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "hall/transport/packet/base_protocol_handler.h"

namespace test {

// Big-endian fields. Each operation takes any number of values of its width.
class Wire {
public:
    Wire& Bytes(auto... values) { return Numbers<uint8_t>(values...); }
    Wire& Words(auto... values) { return Numbers<uint16_t>(values...); }
    Wire& Longs(auto... values) { return Numbers<uint32_t>(values...); }
    Wire& Quads(auto... values) { return Numbers<uint64_t>(values...); }
    Wire& Raw(std::string_view bytes) {
        m_writer.Text(bytes);
        return *this;
    }
    // A 16-bit length and the bytes.
    Wire& Text(std::string_view bytes) { return Words(bytes.size()).Raw(bytes); }
    Wire& Repeat(int count, std::string_view bytes) {
        for (int i = 0; i < count; ++i) Raw(bytes);
        return *this;
    }

    operator std::string_view() const { return common::AsText(m_writer.View()); }
    std::string Str() const { return std::string(common::AsText(m_writer.View())); }

private:
    template <class Number>
    Wire& Numbers(auto... values) {
        (m_writer.Write(static_cast<Number>(values)), ...);
        return *this;
    }

    common::ByteWriter m_writer;
};

struct WirePlayer {
    uint32_t uin = 0;
    int playerId = 0;
    std::string name = "player";
    uint32_t identity = 0;
    int tableId = -1;
    int seat = 255;
    int status = 1;
    int reserveVersion = 1;
    std::string reserve{};

    // Face 5, gender 1, age 30, and the scores 11 to 15.
    std::string Str() const {
        Wire wire;
        wire.Longs(uin).Words(playerId).Text(name).Bytes(5, 1).Words(30).Longs(identity).Words(0x1234, tableId);
        wire.Bytes(seat, status, 0).Words(77).Bytes(1, 2, 3, 4).Longs(11, 12, 13, 14, 15);
        return wire.Bytes(reserveVersion, reserve.size()).Raw(reserve).Str();
    }
};

// The head of a room event, up to its data.
inline Wire RoomEventHead(int sequence, int id, int playerId, int tableId, int seat = 0, std::string_view other = {}) {
    return Wire().Longs(sequence).Words(playerId, tableId).Bytes(seat, id).Text(other);
}

struct SentRequest {
    int command = 0;
    int type = 0;
    int target = 0;
    int playerId = 0;
    int targetId = 0;
    std::string body;
    int dialogId = 0;
    bool isSigned = false;
    std::string monitorText;
};

class FakeRoomLink final
    : public KOR::IEventProducerImpl<LxGame::IBaseProtocolHandlerEvent, LxGame::IBaseProtocolHandler> {
public:
    static constexpr int kAnswer = 1;
    static constexpr int kNotice = 2;

    std::vector<SentRequest> sent;
    int connects = 0;
    int connectResult = 0;
    bool open = false;

    void Accept() {
        open = true;
        FireEvent(&LxGame::IBaseProtocolHandlerEvent::OnConnConnected, true, 0);
    }
    void Refuse(int error) { FireEvent(&LxGame::IBaseProtocolHandlerEvent::OnConnConnected, false, error); }
    void Drop() {
        open = false;
        FireEvent(&LxGame::IBaseProtocolHandlerEvent::OnConnDisConnect);
    }

    void Answer(int command, std::string_view body) { Receive(command, kAnswer, body); }
    void Notify(int command, std::string_view body) { Receive(command, kNotice, body); }

    // The commands sent since the last call.
    std::vector<int> TakeCommands() {
        std::vector<int> commands;
        for (const SentRequest& request : sent) commands.push_back(request.command);
        sent.clear();
        return commands;
    }

    bool Initialize(LxGame::INetManager*) override { return true; }
    void Unitialize() override {}
    int ConnectToServer(uint32_t, std::span<const uint16_t>) override {
        ++connects;
        return connectResult;
    }
    void Disconnect() override { open = false; }
    void DoSimulatorDisconnect() override { Drop(); }
    bool IsBaseProtocolValid() const override { return open; }
    uint16_t GetConnectPort() const override { return 0; }
    void SetProtocolHeadField(int16_t dialogId) override { m_dialogId = dialogId; }

    void RegisterProtocolHandler(LxGame::IProtocolHandler* handler) override {
        m_handlers.push_back(handler);
        handler->SetBaseProtocolHandler(this);
    }
    void UnregisterProtocolHandler(LxGame::IProtocolHandler* handler) override { std::erase(m_handlers, handler); }

    void SendPackage(common::ByteView message, uint32_t, bool addSignature, const LxGame::MonitorItem& item) override {
        if (!open) return;
        common::ByteReader reader(message);
        SentRequest request{.command = reader.I16(), .type = reader.I16()};
        reader.Skip(5);  // the sequence and the first byte
        request.target = reader.U8();
        request.playerId = reader.I16();
        request.targetId = reader.I16();
        request.body = reader.Text(reader.U16() - sizeof(uint16_t));
        request.dialogId = m_dialogId;
        request.isSigned = addSignature;
        request.monitorText = item.text;
        sent.push_back(request);
    }

private:
    void Receive(int command, int type, std::string_view body) {
        const std::string text =
            Wire().Words(command, type).Longs(1).Bytes(0, 0).Words(0, 0, body.size() + 2).Raw(body).Str();
        // An exact allocation, so that the sanitizer sees a read past the end.
        const common::Bytes message(text.begin(), text.end());
        for (LxGame::IProtocolHandler* handler : std::vector(m_handlers)) {
            if (handler->IsInCommandScope(message)) handler->ReceivePackage(message);
        }
    }

    std::vector<LxGame::IProtocolHandler*> m_handlers;
    int16_t m_dialogId = 0;
};

}  // namespace test
