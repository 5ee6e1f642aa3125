// The businesses that go before a password login and turn what the user typed into an account number.
#pragma once

#include "service/business/security/security_business_base.h"

namespace Business {

// Of a login name. A success reports a std::string: the number, the separator, and the login's exchange data.
class CBusinessNameExchangeUin : public CSecurityBusinessBase {
public:
    static constexpr char kSeparator = ';';

    explicit CBusinessNameExchangeUin(const _tagLumoUin& account)
        : CSecurityBusinessBase(account, kLoginCommand, SsoEncType::BuiltInKey) {}

    const std::string& GetExchangedAccount() const { return m_exchangedAccount; }

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;
    bool OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnResultCode(const kel::UniPacket& reply, _tagVerifyCode& verifyCode) override;

private:
    std::string m_exchangedAccount;
};

// Of a Quillet account. A success reports the number as a std::string; kResultAlsoOk reports nothing and lets the login
// go on with the account that it has. A call for a picture code is reported twice.
class CBusinessQuilletExchangeUin : public CSecurityBusinessBase {
public:
    explicit CBusinessQuilletExchangeUin(const _tagLumoUin& account)
        : CSecurityBusinessBase(account, kLoginCommand, SsoEncType::BuiltInKey) {}

    const std::string& GetExchangedAccount() const { return m_exchangedAccount; }

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;
    bool OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnResultCode(const kel::UniPacket&, _tagVerifyCode&) override { return false; }

private:
    std::string m_exchangedAccount;
};

// Of a service-framework account; reports a _tagZepExchangeResult. A call for a picture code is reported and then
// counts as a success as well.
class CBusinessZepExchangeUin : public CSecurityBusinessBase {
public:
    explicit CBusinessZepExchangeUin(const _tagLumoUin& account)
        : CSecurityBusinessBase(account, kLoginCommand, SsoEncType::BuiltInKey) {}

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;
    bool OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnResultCode(const kel::UniPacket&, _tagVerifyCode&) override { return false; }
};

}  // namespace Business
