// Requests and replies as the access server sees them, and their frames.
#pragma once

#include <optional>

#include "tests/support/access/wire_value.h"

namespace test {

enum BodyCipher { kPlainBody = 0, kAccountKeyBody = 1, kBuiltInKeyBody = 2 };

struct AccessAttribute {
    std::string type;
    WireValue value;
    std::string encoded;  // of a request only: the bytes as they came
};
using AccessAttributes = std::map<std::string, AccessAttribute>;

struct AccessRequest {
    // An attribute's value; an absent one when there is none of that name.
    const WireValue& operator[](const std::string& name) const;
    int64_t HeaderCommand() const { return (*this)["RequestHeader"][1].number; }

    int cipher = kPlainBody;
    std::string outerTicket;
    int accountKind = 0;
    std::string account;

    int32_t seq = 0;
    int32_t appId = 0;
    int32_t secondId = 0;
    std::string innerTicket;
    std::string command;
    std::string cookie;
    std::string deviceId;
    std::string payload;

    // The packet in the payload; empty for a custom command.
    std::string servant;
    std::string function;
    AccessAttributes attributes;
};

struct AccessReply {
    // Gives the attribute the type name "<module>.<name>".
    void Put(const std::string& module, const std::string& name, WireValue::Fields fields);
    // A field of an attribute that is already there.
    WireValue& Field(const std::string& name, int tag) { return attributes.at(name).value.fields[tag]; }

    bool silent = false;  // nothing is sent
    int cipher = kBuiltInKeyBody;
    std::string account;
    int32_t seq = 0;
    int32_t ssoResult = 0;
    std::string command;
    AccessAttributes attributes;
    std::optional<std::string> payload;  // sent in place of a packet of the attributes
};

std::string Encipher(std::string_view plain, std::string_view key);
std::optional<std::string> Decipher(std::string_view cipher, std::string_view key);

// `accountKey` is the key of kAccountKeyBody. Nothing for a frame that is malformed or does not decipher.
std::optional<AccessRequest> DecodeRequestFrame(std::string_view frame, std::string_view accountKey);
void DecodeRequestPacket(AccessRequest& request);
std::string EncodeReplyFrame(const AccessReply& reply, std::string_view accountKey);

}  // namespace test
