// The request and reply packet of the service protocol: a servant, a function and named attributes.
#pragma once

#include <map>
#include <string>

#include "service/transport/kiv/kiv_input_stream.h"
#include "service/transport/kiv/kiv_output_stream.h"

namespace kel {

// The version whose attributes are stored under a type name as well as a name.
inline constexpr int16_t kTypedVersion = 2;
// In front of an encoded packet travels a big-endian length that counts itself.
inline constexpr size_t kLengthPrefixSize = 4;

template <class T>
inline constexpr const char* kTypeNameOf = T::kTypeName;
template <>
inline constexpr const char* kTypeNameOf<int32_t> = "int32";

// A value is an int32_t or a Kiv record with a kTypeName.
class UniAttribute {
public:
    template <class T>
    void put(const std::string& name, const T& value) {
        vodZEP::KivOutputStream stream;
        stream.write(value, kAttributeTag);
        Store(name, kTypeNameOf<T>, stream.bytes());
    }

    // False when no such value is stored, which leaves `value` as it was, or when it is not of the kind asked for.
    template <class T>
    bool get(const std::string& name, T& value) const {
        const common::Bytes* encoded = Find(name, kTypeNameOf<T>);
        return encoded && vodZEP::KivInputStream(*encoded).read(value, kAttributeTag);
    }

protected:
    common::Bytes EncodeAttributes(int16_t version) const;
    void DecodeAttributes(int16_t version, common::ByteView encoded);

private:
    static constexpr uint8_t kAttributeTag = 0;
    using EncodedValues = std::map<std::string, common::Bytes>;

    void Store(const std::string& name, const std::string& typeName, const common::Bytes& encoded);
    const common::Bytes* Find(const std::string& name, const std::string& typeName) const;

    std::map<std::string, EncodedValues> m_byNameAndType;
    EncodedValues m_byName;
    int16_t m_attributeVersion = kTypedVersion;
};

struct RequestPacket {
    int16_t version = kTypedVersion;
    int8_t packetType = 0;
    int32_t messageType = 0;
    int32_t requestId = 0;
    std::string servantName;
    std::string functionName;
    common::Bytes buffer;  // the encoded attributes
    int32_t timeout = 0;
    std::map<std::string, std::string> context;
    std::map<std::string, std::string> status;

    static void Fields(auto& self, auto field) {
        field(1, self.version);
        field(2, self.packetType);
        field(3, self.messageType);
        field(4, self.requestId);
        field(5, self.servantName);
        field(6, self.functionName);
        field(7, self.buffer);
        field(8, self.timeout);
        field(9, self.context);
        field(10, self.status);
    }
};

class UniPacket : public RequestPacket, public UniAttribute {
public:
    // Afterwards the stream holds exactly the packet, without the length prefix.
    void doEncode(vodZEP::KivOutputStream& stream);
    // The bytes begin with the length prefix, which is not looked at. What cannot be read keeps its value.
    void decode(common::ByteView bytes);
};

}  // namespace kel
