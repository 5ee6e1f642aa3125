// What a login through the service engine yields: tickets and keys, and the identity blocks that are made from them.
#pragma once

#include "service/engine/zep_engine_interface.h"

namespace ornith {

// Tickets that the hall app hands over.
struct HallZepInfo {
    std::string sessionId;
    std::string a8;
    std::string gameTicketKey;
    std::string gameTicket;
    std::string hallTicketKey;
    std::string hallTicket;
    std::string hallEncryptData;
    std::string gameEncryptData;

    bool IsValid() const;
};

// Whatever is not there is answered empty, or 0.
struct ZepTickets {
    // Deciphers the ticket blocks with the account's A2. One that does not decipher stays as it is.
    void OpenTicketBlocks();

    std::string GetSID() const;
    std::string GetA8() const;
    std::string GetSt(uint32_t appId) const;
    std::string GetGtKey(uint32_t appId) const;
    uint32_t GetTimeStampFromST(uint32_t appId) const;
    // Both are enciphered under the hall ticket's key.
    std::string GetHallEncryptData(uint32_t uin) const;
    std::string GetGameCryptData(uint32_t value, const ZepUserSimpleInfo& user) const;

    // While these are valid, everything is taken from them.
    HallZepInfo m_oHallMsgInfo;
    _tagCustomSignatureInfo m_oSigs;
    ZepAuthData m_oZepData;
};

}  // namespace ornith
