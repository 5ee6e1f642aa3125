// The base of the businesses with the account server: its two headers, and the choice of a handler by the result.
#pragma once

#include "service/business/account/account_messages.h"
#include "service/business/kel_business_base.h"

namespace Business {

class CZepAccountBusinessBase : public CKelBusinessBase {
public:
    using RespondHeader = SecurityAccountServer::RespondHeader;

    CZepAccountBusinessBase(SecurityAccountServer::Command command, const _tagLumoUin& account,
                            const std::string& serviceCmd, SsoEncType encType)
        : CKelBusinessBase(account, serviceCmd, encType), m_command(command) {}

    bool OnReceivedKel(const kel::UniPacket& reply) override;

protected:
    static constexpr const char* kServant = "AccountServer";

    virtual bool OnBusinessSuc(const RespondHeader& header, const kel::UniPacket& reply) = 0;
    // Ends the business with kErrorAccountVerifyCode: unlike a security business, it cannot wait for a code.
    virtual bool OnBusinessNeedVerifyCode(const RespondHeader& header, const kel::UniPacket& reply);
    virtual bool OnBusinessFail(const RespondHeader& header, const kel::UniPacket& reply) = 0;

    void PutRequestHeaderToRequestPacket(kel::UniPacket& packet) const;
    void NotifyRegisterZepAccountFail(int32_t code) { OnBusinessCompleted(code); }

private:
    const SecurityAccountServer::Command m_command;
};

}  // namespace Business
