// Fetches the custom signatures of an application for an account that has logged in before, and reports them as a
// _tagCustomSignatureInfo. A call for a picture code is reported twice: with an empty picture, then without data.
#pragma once

#include "service/business/security/security_business_base.h"

struct _tagCustomSigReqInfo {
    int32_t firstNumber = 0;  // the application whose signatures are wanted
    int32_t secondNumber = 0;
    std::string request;
};

namespace Business {

class CBusinessExchangeTokenBase : public CSecurityBusinessBase {
public:
    explicit CBusinessExchangeTokenBase(const _tagLumoUin& account)
        : CSecurityBusinessBase(account, kExchangeTokenCommand, SsoEncType::AccountKey) {}

protected:
    // May add attributes to the request; false sends nothing.
    virtual bool BeforeExchangeToken(kel::UniPacket& packet) = 0;

    bool BeforeStartKel(kel::UniPacket& packet) override;
    bool OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnResultCode(const kel::UniPacket&, _tagVerifyCode&) override { return false; }

    _tagCustomSigReqInfo m_wanted;
};

class CBusinessExchangeToken : public CBusinessExchangeTokenBase {
public:
    CBusinessExchangeToken(const _tagLumoUin& account, const _tagCustomSigReqInfo& wanted)
        : CBusinessExchangeTokenBase(account) {
        m_wanted = wanted;
    }

protected:
    bool BeforeExchangeToken(kel::UniPacket&) override { return true; }
};

}  // namespace Business
