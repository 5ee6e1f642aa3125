// One frame to or from an access server: a total length, an outer head in the clear, and a body, as a rule
// enciphered, of inner head and payload. The heads of a reply differ from those of a request.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/transport/records.h"

enum class SsoEncType : uint8_t {
    Plain = 0,
    AccountKey = 1,  // a request without a key goes out as BuiltInKey
    BuiltInKey = 2,
    PlainReply = 3,  // a request is treated as AccountKey
};

// The big-endian length at the start of a frame, which counts itself.
inline constexpr size_t kSsoLengthSize = 4;

// All that a business puts into its packet.
struct _tagSsoInfo {
    int32_t seq = 0;
    _tagLumoUin account;
    SsoEncType encType = SsoEncType::BuiltInKey;
    std::string serviceCmd;
    _tagKeyInfo keyInfo;
    _tagSYSTEM_INFO systemInfo;
    std::string body;
};

struct CSSOHead {
    SsoEncType encType = SsoEncType::BuiltInKey;
    int32_t version = 0;  // of a reply
    std::string ticket;   // of a request
    _tagLumoUin account;

    void init(const _tagLumoUin& account, const std::string& ticket, SsoEncType encType);
    std::string serialize() const;
    // Reads a reply's head from the bytes after the total length, and answers how many it took.
    std::optional<size_t> deSerialize(std::string_view bytes);
};

struct CSSOReqHead {
    int32_t seq = 0;
    std::string serviceCmd;
    std::string cookie;

    // Of a request.
    int32_t appId = -1;
    int32_t secondId = -1;
    std::string innerTicket;
    std::string deviceId;

    // Of a reply.
    int32_t result = 0;
    std::string errorText;

    void init(int32_t seq, int32_t appId, int32_t secondId, const std::string& innerTicket,
              const std::string& serviceCmd, const std::string& cookie, const std::string& deviceId);
    size_t Length() const;
    std::string serialize() const;
    // Reads a reply's head from the plain body, and answers how many bytes it took.
    std::optional<size_t> deSerialize(std::string_view bytes);
};

struct CSSOData {
    CSSOHead outer;
    CSSOReqHead inner;
    std::string payload;

    void init(const _tagSsoInfo& info);
    // The request frame. The key may be empty; one that is too short is filled with zeros.
    std::string serialize(std::string_view bodyKey);
    // Reads the body of a whole reply frame, once `outer` has been read and has told the account whose key it takes.
    bool deSerialize(std::string_view frame, size_t headLength, std::string_view bodyKey);
};
