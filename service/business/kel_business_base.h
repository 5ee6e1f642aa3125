// The base of every business whose request and reply are each one packet of named attributes.
#pragma once

#include <cstring>

#include "service/business/business_base.h"
#include "service/transport/kiv/uni_packet.h"

namespace Business {

// A record of type "Module.Name" travels as the attribute "Name".
template <class Record>
const char* AttributeName() {
    return std::strchr(Record::kTypeName, '.') + 1;
}

template <class Record>
void PutRecord(kel::UniPacket& packet, const Record& record) {
    packet.put(AttributeName<Record>(), record);
}

// What the packet lacks keeps its default.
template <class Record>
Record GetRecord(const kel::UniPacket& packet) {
    Record record;
    packet.get(AttributeName<Record>(), record);
    return record;
}

class CKelBusinessBase : public CBusinessBase {
public:
    using CBusinessBase::CBusinessBase;

    // The number of bytes in front of a reply's packet.
    void SetBodyOffset(size_t offset) { m_bodyOffset = offset; }
    // The request is built on top of this packet: attributes that the business does not write go out unchanged.
    void SetRequestPacket(const kel::UniPacket& packet) { m_request = packet; }

    virtual bool OnReceivedKel(const kel::UniPacket& reply) = 0;

protected:
    // Fills the request; false sends nothing.
    virtual bool BeforeStartKel(kel::UniPacket& packet) = 0;

    bool BeforeStart(std::string& body) override;
    bool OnReceivedBusinessData(const std::string& body) override;

private:
    static inline std::atomic<int32_t> s_nRequestId = 0;

    size_t m_bodyOffset = 0;
    kel::UniPacket m_request;
};

}  // namespace Business
