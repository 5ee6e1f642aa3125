// The base of every business with the security server: its headers, the call for a picture code, custom signatures,
// and the keys that come from a password.
#pragma once

#include <optional>

#include "service/business/kel_business_base.h"
#include "service/business/security/header_messages.h"

namespace Business {

inline constexpr const char* kLoginCommand = "login.auth";
inline constexpr const char* kExchangeTokenCommand = "login.chgTok";

// Copies a picture, its id and its text out of a reply record.
void FillPicture(const auto& record, _tagVerifyCode& verifyCode) {
    verifyCode.firstText = record.firstText;
    verifyCode.pictureId = record.pictureId;
    verifyCode.picture = common::AsText(record.picture);
}

// Every subclass may report kResultVerifyCode with a _tagVerifyCode, and then waits in the running map for the answer.
class CSecurityBusinessBase : public CKelBusinessBase {
public:
    using CKelBusinessBase::CKelBusinessBase;

    const _tagAUTH_DATA& GetAuthData() const { return m_authData; }
    const _tagCustomSignatureInfo& GetCustomSigInfo() const { return m_customSigInfo; }

    bool OnReceivedKel(const kel::UniPacket& reply) override;

protected:
    // A reply is offered to these three in turn, until one answers true.
    virtual bool OnResultFilter(const Security::RespondHeader& header, const kel::UniPacket& reply);
    virtual bool OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) = 0;
    bool OnResultOthers(const Security::RespondHeader& header);
    // Fills in the picture of a reply that wants a code. False lets the reply go on to OnResult once it is reported.
    virtual bool OnResultCode(const kel::UniPacket&, _tagVerifyCode&) { return true; }

    // Without a request id the header takes the next one of the shared counter. A given one, -1 included, is sent as
    // it is: the answer to a picture code carries the id of the reply that asked for it.
    void CreateRequestHeader(kel::UniPacket& packet, Security::Command command,
                             std::optional<int32_t> requestId = std::nullopt, int32_t verifyValue = 0);
    void ReportError(int32_t code, const std::string& text) { OnBusinessCompleted(code, &text); }
    void FillCustomSigInfo(const kel::UniPacket& reply);

    // The digest of password hash and account number, which is also kept in the auth data.
    std::string CreateS2(const _tagLumoUin& account, const std::string& passwordHash);
    // The credential block, enciphered under S2.
    std::string CreateA1(const _tagLumoUin& account, const std::string& passwordHash, int32_t time);
    // Deciphers a login's two blocks into the auth data. What was written before a failure stays.
    bool ParseValidData(const _tagLumoUin& account, const std::string& passwordHash, const std::string& ticketBlock,
                        const std::string& keyBlock, bool withoutAccountTicket);

    _tagAUTH_DATA m_authData;

private:
    // Never -1.
    static int32_t NextRequestId();
    bool ParseTickets(std::string_view plain, bool withoutAccountTicket);

    static inline std::atomic<int32_t> s_nRequestHeaderRequestId = 0;

    _tagCustomSignatureInfo m_customSigInfo;
};

}  // namespace Business
