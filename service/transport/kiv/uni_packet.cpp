#include "service/transport/kiv/uni_packet.h"

namespace kel {

void UniAttribute::Store(const std::string& name, const std::string& typeName, const common::Bytes& encoded) {
    if (m_attributeVersion == kTypedVersion) {
        m_byNameAndType[name][typeName] = encoded;
    } else {
        m_byName[name] = encoded;
    }
}

const common::Bytes* UniAttribute::Find(const std::string& name, const std::string& typeName) const {
    if (m_attributeVersion != kTypedVersion) {
        const auto value = m_byName.find(name);
        return value == m_byName.end() ? nullptr : &value->second;
    }

    const auto entry = m_byNameAndType.find(name);
    if (entry == m_byNameAndType.end() || entry->second.empty()) return nullptr;
    const EncodedValues& byType = entry->second;
    if (const auto value = byType.find(typeName); value != byType.end()) return &value->second;

    // A question mark says that the sender did not know the type's name.
    const auto& [firstType, firstValue] = *byType.begin();
    return firstType.find('?') == std::string::npos ? nullptr : &firstValue;
}

common::Bytes UniAttribute::EncodeAttributes(int16_t version) const {
    vodZEP::KivOutputStream stream;
    if (version == kTypedVersion) {
        stream.write(m_byNameAndType, kAttributeTag);
    } else {
        stream.write(m_byName, kAttributeTag);
    }
    return stream.bytes();
}

void UniAttribute::DecodeAttributes(int16_t version, common::ByteView encoded) {
    m_attributeVersion = version;
    vodZEP::KivInputStream stream(encoded);
    if (version == kTypedVersion) {
        m_byNameAndType.clear();
        stream.read(m_byNameAndType, kAttributeTag);
    } else {
        m_byName.clear();
        stream.read(m_byName, kAttributeTag);
    }
}

void UniPacket::doEncode(vodZEP::KivOutputStream& stream) {
    buffer = EncodeAttributes(version);
    stream.reset();
    stream.writeFields<RequestPacket>(*this);
}

void UniPacket::decode(common::ByteView bytes) {
    if (bytes.size() < kLengthPrefixSize) return;
    vodZEP::KivInputStream(bytes.subspan(kLengthPrefixSize)).readFields<RequestPacket>(*this);
    DecodeAttributes(version, buffer);
}

}  // namespace kel
