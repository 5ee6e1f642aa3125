// The registration of a service-framework account, and the search for accounts. A failure has no data.
#pragma once

#include "service/business/account/account_business_base.h"

class LSCrypt;

namespace Business {

// Reports a _tagRegAccountResult.
class CBusinessRegisterZepAccount : public CZepAccountBusinessBase {
public:
    CBusinessRegisterZepAccount(const _tagLumoUin& account, std::string password);

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;
    bool OnBusinessSuc(const RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnBusinessFail(const RespondHeader& header, const kel::UniPacket& reply) override;

private:
    void PrepareCryptObj(LSCrypt& crypt) const;
    void PutRequestContentToRequestPacket(kel::UniPacket& packet) const;
    void NotifyRegisterZepAccountSuc(const kel::UniPacket& reply);

    const std::string m_password;
};

// Reports a _tagSearchAccountResult.
class CBusinessSearchZepAccount : public CZepAccountBusinessBase {
public:
    CBusinessSearchZepAccount(const _tagLumoUin& account, std::string text, int32_t firstNumber, uint32_t secondNumber);

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;
    bool OnBusinessSuc(const RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnBusinessFail(const RespondHeader& header, const kel::UniPacket& reply) override;

private:
    void PutRequestContentToRequestPacket(kel::UniPacket& packet) const { PutRecord(packet, m_search); }
    void NotifySearchZepAccountSuc(const kel::UniPacket& reply);

    const SecurityAccountServer::RequestSearchAccount m_search;
};

}  // namespace Business
